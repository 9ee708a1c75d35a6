#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"

namespace OrvantaGames::Brimwald::Player {

// The first scene object of that name in scene order (active ones before inactive ones when
// includeInactive), or none. A name with '/' is the end of a path of names ("Footer/Left": an
// object "Left" whose parent is "Footer").
Engine::Ref<Engine::GameObject> FindSceneObject(std::string_view name, bool includeInactive = false);

// Where a tap lands on a UI element: the centre of its rectangle in screen pixels. None when
// the object has no rect transform.
std::optional<Engine::Vector2> UiTapPoint(const Engine::GameObject& element);

// Where a tap lands on a world object: the centre of its first enabled collider projected
// through the main camera. Fails with a reason (in `why`) when there is no main camera, no
// collider, the point is off screen or behind the camera, or the ray through that point hits
// another collider first (the one a tap there would reach).
std::optional<Engine::Vector2> WorldTapPoint(const Engine::GameObject& object, std::string& why);

}  // namespace OrvantaGames::Brimwald::Player
