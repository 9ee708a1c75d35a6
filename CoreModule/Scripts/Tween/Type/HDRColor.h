#pragma once

#include "Engine/Math/Color.h"

namespace OrvantaGames::Core::Tween {

// A colour whose components may exceed 1 (high dynamic range), convertible to and from
// a plain colour.
struct HDRColor {
    Engine::Color _color;

    constexpr HDRColor() = default;
    constexpr HDRColor(Engine::Color color) : _color(color) {}
    constexpr HDRColor(float r, float g, float b, float a) : _color(r, g, b, a) {}
    constexpr operator Engine::Color() const { return _color; }
};

}  // namespace OrvantaGames::Core::Tween
