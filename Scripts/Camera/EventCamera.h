#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// A camera shown over the current view while its scene object is active (a scripted
// sequence's start or end view, the title view).
class EventCamera final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.EventCamera")

public:
    EventCamera() = default;
    static void DescribeFields(Engine::FieldTable<EventCamera>& t) { t.Field("_camera", &EventCamera::_camera); }

    const Engine::Ref<Engine::VirtualCamera>& Camera() const noexcept { return _camera; }
    // Activates this scene object.
    void Play();
    // Deactivates this scene object.
    void Stop();

private:
    Engine::Ref<Engine::VirtualCamera> _camera;
};

}  // namespace OrvantaGames::Core
