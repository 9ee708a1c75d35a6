/*
 * Turns the screen size into a scale, writes it to the root canvas's transform and then refits
 * that canvas. ScaleFactor only computes; it returns 0 when a size is not positive, which Refresh
 * takes as a sign to change nothing.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Device/Screen.h"
#include "Engine/UI/Canvas.h"

namespace Engine::UI {

float CanvasScaler::ScaleFactor() const {
    if (_uiScaleMode != ScaleMode::ScaleWithScreenSize) return 1.0f;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (width <= 0.0f || height <= 0.0f || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) {
        return 0.0f;
    }
    const float byWidth = width / _referenceResolution.x;
    const float byHeight = height / _referenceResolution.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    if (match == 0.0f) return byWidth;
    if (match == 1.0f) return byHeight;
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 become 1 and -1,
    // which average to 0 and give a scale of 1, where a plain average would give 1.25.
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Refresh() {
    const float scale = ScaleFactor();
    if (scale <= 0.0f) return;
    Ref<Canvas> canvas = GetComponent<Canvas>();
    Ref<Canvas> root = canvas ? canvas->RootCanvas() : Ref<Canvas>();
    // Without a canvas on this object, its own transform is scaled and no rectangle is fitted.
    Ref<Transform> target = root ? root->transform() : transform();
    const Vector3 current = target->LocalScale();
    // Must come before the fit, which divides the screen size by the resulting world scale.
    if (current.x != scale || current.y != scale || current.z != scale) target->SetLocalScale({scale, scale, scale});
    // The root's rectangle follows the new scale at once, not at the canvas's next update.
    if (root) root->FitToScreen();
}

}  // namespace Engine::UI
