#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace OrvantaGames::Core::Tween::detail {

// The tweened value with every ignored component replaced by the property's current one.
inline Engine::Vector2 KeepIgnored(Engine::Vector2 current, Engine::Vector2 value, bool ignoreX, bool ignoreY) {
    return {ignoreX ? current.x : value.x, ignoreY ? current.y : value.y};
}

inline Engine::Vector3 KeepIgnored(Engine::Vector3 current, Engine::Vector3 value, bool ignoreX, bool ignoreY,
                                   bool ignoreZ) {
    return {ignoreX ? current.x : value.x, ignoreY ? current.y : value.y, ignoreZ ? current.z : value.z};
}

}  // namespace OrvantaGames::Core::Tween::detail
