/*
 * Fits a layout rectangle into the safe area by one uniform scale and hands the space left on the
 * other axis back as extra size. Awake subscribes to the device service's orientation and also
 * fits once directly; OnDestroy drops the subscription. The static tests decide both the width to
 * fit and the horizontal placement, so pivot and offset agree.
 */
#include "CoreModule/Scripts/UI/SafeAreaScaleFitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "Engine/Device/Screen.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SafeAreaScaleFitter)

namespace OrvantaGames::Core {

namespace {
// Equal within the engine's float tolerance.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, 0.001 at 1000, and its tiny floor lets 0 equal 0
    // under the strict comparison.
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * larger, std::numeric_limits<float>::min() * 8.0f);
}
}  // namespace

bool SafeAreaScaleFitter::NeedOverrideMaxAspect() {
    auto device = DeviceSystem::Instance();
    return device && device->SafeAreaAspectRatio() > device->GameAspectRatio();
}

bool SafeAreaScaleFitter::IsHorizontalPivotCenter() {
    return NeedOverrideMaxAspect() ||
           Approximately(static_cast<float>(Engine::Screen::Width()), Engine::Screen::SafeArea().width);
}

float SafeAreaScaleFitter::HorizontalPivotPosition() { return IsHorizontalPivotCenter() ? 0.5f : 0.0f; }

void SafeAreaScaleFitter::ValidCanvasScaler(CanvasScaleMode, CanvasScreenMatchMode) {}

void SafeAreaScaleFitter::LogInformation(Engine::Rect, int32_t, int32_t, const Engine::Ref<Engine::UI::RectTransform>&) {}

void SafeAreaScaleFitter::OverrideDeviceSpecificSafeArea(Engine::Rect&) {}

void SafeAreaScaleFitter::AdjustScaleIntoSafeArea() {
    auto device = DeviceSystem::Instance();
    auto rect = Extensions::layoutRect(Engine::Ref<Engine::Component>(this));
    if (!device || !rect) return;
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    if (screenWidth == 0.0f || screenHeight == 0.0f) return;
    const float r = device->ScreenRatio();
    if (!std::isfinite(r)) return;
    const Engine::Rect area = Engine::Screen::SafeArea();

    // A safe area wider than the game's ratio is cut to height * ratio: at 900 high and a ratio of
    // 2, w is 1800.
    const float w = NeedOverrideMaxAspect() ? area.height * device->GameAspectRatio() : area.width;
    const float h = area.height;
    const float byWidth = w / screenWidth;
    const float byHeight = h / screenHeight;
    const float s = byWidth < byHeight ? byWidth : byHeight;
    if (s == 0.0f || !std::isfinite(s)) return;

    rect->SetLocalScale({s, s, 1.0f});
    // Dividing by s cancels the local scale. For a 1000 x 2000 screen, a 1000 x 1800 area and r =
    // 1, s is 0.9: the width gains 100 / 0.9, about 111, which shows as 100, and the height gains
    // 0.
    rect->SetSizeDelta({(r / s) * (w - s * screenWidth), (r / s) * (h - s * screenHeight)});
    rect->SetPivot({HorizontalPivotPosition(), 1.0f});
    rect->SetAnchoredPosition({IsHorizontalPivotCenter() ? 0.0f : r * area.x, 0.0f});
}

void SafeAreaScaleFitter::Awake() {
    if (auto device = DeviceSystem::Instance()) {
        Engine::Ref<SafeAreaScaleFitter> self(this);
        _orientationSubscription = device->ScreenOrientation().Subscribe([self](Engine::ScreenOrientation) {
            if (self) self->AdjustScaleIntoSafeArea();
        });
    }
    AdjustScaleIntoSafeArea();
}

void SafeAreaScaleFitter::OnDestroy() { _orientationSubscription.Dispose(); }

}  // namespace OrvantaGames::Core
