#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// How the UI canvas scales, as the setting record keeps it (the canvas scaler's modes).
enum class CanvasScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
// Which screen side a canvas that scales with the screen size follows.
enum class CanvasScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// The designer's screen values: the UI reference resolution, the widest layout ratio, the
// render density and frame rate, and how the UI canvas scales.
class DeviceSetting final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.DeviceSetting")

public:
    DeviceSetting() = default;

    static void DescribeFields(Engine::FieldTable<DeviceSetting>& t) {
        t.Field("maxAspectRatio", &DeviceSetting::maxAspectRatio);
        t.Field("width", &DeviceSetting::width);
        t.Field("height", &DeviceSetting::height);
        t.Field("baseDpi", &DeviceSetting::baseDpi);
        t.Field("targetFps", &DeviceSetting::targetFps);
        t.Field("scaleMode", &DeviceSetting::scaleMode);
        t.Field("screenMatchMode", &DeviceSetting::screenMatchMode);
    }

    // (width, height).
    Engine::Vector2 Resolution() const { return {width, height}; }
    float AspectRatio() const { return width / height; }
    // 1 when the screen is wider (width / height) than the reference, else 0 (also when the
    // screen or the reference has no area).
    float MatchWidthOrHeight() const;
    // The reference-to-screen ratio along the axis the canvas matches; 1 on a screen without area.
    float ScreenRatio() const;
    float MaxAspectRatio() const { return maxAspectRatio; }

    // The widest safe-area ratio (width / height) the layout uses.
    float maxAspectRatio = 2.3333333f;
    float width = 1334.0f;
    float height = 750.0f;
    int32_t baseDpi = 400;
    int32_t targetFps = 60;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    CanvasScreenMatchMode screenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::CanvasScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
