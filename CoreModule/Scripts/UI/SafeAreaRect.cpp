/*
 * Turns the screen's safe area into anchor fractions for the object's layout rectangle. OnEnable
 * forces a fit, while Update asks for one each frame and Apply drops it if the inputs match those
 * stored at the last fit. The bottom inset goes out through a reactive property, which OnDestroy
 * disposes.
 */
#include "CoreModule/Scripts/UI/SafeAreaRect.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Device/Screen.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/RectTransform.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SafeAreaRect)

namespace OrvantaGames::Core {

namespace {
bool Has(SafeAreaRect::Edge edges, SafeAreaRect::Edge edge) {
    return (static_cast<int32_t>(edges) & static_cast<int32_t>(edge)) != 0;
}
bool IsZero(Engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }
}  // namespace

void SafeAreaRect::Apply(bool force) {
    const Engine::Rect area = Engine::Screen::SafeArea();
    const ScreenSize screen{Engine::Screen::Width(), Engine::Screen::Height()};
    if (screen.width == 0 || screen.height == 0) return;
    auto rect = Extensions::layoutRect(Engine::Ref<Engine::Component>(this));
    if (!rect) return;
    // An anchor maximum of about (0, 0), with a length below 1e-5, leads to a fit even if the
    // inputs are unchanged.
    if (!force && !IsZero(rect->AnchorMax()) && area.x == lastSafeArea.x && area.height == lastSafeArea.height &&
        area.width == lastSafeArea.width && area.y == lastSafeArea.y && screen == lastResolution &&
        controlEdges == lastControlEgdes) {
        return;
    }
    lastSafeArea = area;
    lastResolution = screen;
    lastControlEgdes = controlEdges;

    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // On a 1000 x 2000 screen with a safe area at y = 100 and 1800 high, the anchors run from 0.05
    // to 0.95 vertically and 0.05 * 2000 = 100 pixels is published.
    const Engine::Vector2 anchorMin{Has(controlEdges, Edge::Left) ? area.x / w : 0.0f,
                                    Has(controlEdges, Edge::Bottom) ? area.y / h : 0.0f};
    const Engine::Vector2 anchorMax{Has(controlEdges, Edge::Right) ? (area.x + area.width) / w : 1.0f,
                                    Has(controlEdges, Edge::Top) ? (area.y + area.height) / h : 1.0f};
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    _safeAreaBottomHeight.SetValue(anchorMin.y * h);
}

void SafeAreaRect::OnEnable() { Apply(true); }

void SafeAreaRect::Update() { Apply(false); }

void SafeAreaRect::OnDestroy() { _safeAreaBottomHeight.Dispose(); }

}  // namespace OrvantaGames::Core
