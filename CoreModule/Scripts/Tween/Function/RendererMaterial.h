#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Time/Application.h"

namespace OrvantaGames::Core::Tween::detail {

// The material a tween writes on a renderer: its own instance while the application
// plays, its shared material otherwise; none when it has no material.
inline Engine::Ref<Engine::Material> TweenedMaterial(Engine::Renderer& renderer) {
    return Engine::Application::IsPlaying() ? renderer.GetMaterial() : renderer.SharedMaterial();
}

}  // namespace OrvantaGames::Core::Tween::detail
