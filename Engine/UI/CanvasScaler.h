#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// Scales a canvas with the screen: on the root canvas's object it sets the local scale of
// that canvas's transform, when enabled and every frame, from the screen size in pixels, and
// refits the root canvas's rectangle to the screen (Canvas::FitToScreen), so that the canvas
// spans the screen in ScaleFactor-sized units.
//
// ScaleWithScreenSize with MatchWidthOrHeight scales by screen width / reference width at
// match 0 and screen height / reference height at match 1 (in between, the two are blended
// on a logarithmic scale); Expand takes the smaller of the two ratios, Shrink the larger.
// The other modes keep the scale at 1. A screen or reference of size 0 leaves the scale alone.
class CanvasScaler final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.CanvasScaler")
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;

    static void DescribeFields(FieldTable<CanvasScaler>& t) {
        t.Field("_uiScaleMode", &CanvasScaler::_uiScaleMode);
        t.Field("_screenMatchMode", &CanvasScaler::_screenMatchMode);
        t.Field("_referenceResolution", &CanvasScaler::_referenceResolution);
        t.Field("_matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
    }

    ScaleMode UiScaleMode() const noexcept { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) noexcept { _uiScaleMode = mode; }
    ScreenMatchMode GetScreenMatchMode() const noexcept { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) noexcept { _screenMatchMode = mode; }
    Vector2 ReferenceResolution() const noexcept { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) noexcept { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const noexcept { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) noexcept { _matchWidthOrHeight = match; }

    // The scale the canvas gets for the current screen.
    float ScaleFactor() const;
    // Applies ScaleFactor to the root canvas's transform now.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _matchWidthOrHeight = 0.0f;
};

}  // namespace Engine::UI

ENGINE_ENUM_TRAITS(Engine::UI::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
ENGINE_ENUM_TRAITS(Engine::UI::CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
