#pragma once

#include <vector>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core {

// Common constants of the framework.
class Constant {
public:
    Constant() = delete;

    // A banner height in pixels.
    static constexpr float BannerHeightInPixel = 100.0f;
    // The reference height of the canvas scaler; banner heights are converted by it.
    static constexpr float BannerCanvasScalerHeight = 1440.0f;

    // A new list of every declared value of T, once each, in declaration order.
    template <Engine::HasEnumTraits T>
    static std::vector<T> GetEnumValues() {
        return std::vector<T>(Engine::EnumTraits<T>::Values().begin(), Engine::EnumTraits<T>::Values().end());
    }
};

// Extension operations on the common constants; there are none yet.
class ConstantExtensions {
public:
    ConstantExtensions() = delete;
};

}  // namespace OrvantaGames::Core
