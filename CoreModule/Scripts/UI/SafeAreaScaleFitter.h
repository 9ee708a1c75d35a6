#pragma once

#include "CoreModule/Scripts/UI/DeviceSetting.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// Scales and sizes its object's layout rectangle so that the content fits into the screen's
// safe area and never grows wider than the game's maximum aspect ratio: it hangs from the
// top, centred horizontally (or from the left edge of the safe area when the safe area is
// narrower than the screen and within the maximum ratio).
//
// It fits when it wakes and whenever the device service's screen orientation changes. A
// headless screen (width or height 0, a scale of 0, or a canvas ratio that is not finite)
// is not fitted: the rectangle is left as it was. Without the device service nothing happens.
class SafeAreaScaleFitter final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SafeAreaScaleFitter")

public:
    SafeAreaScaleFitter() = default;

    // The safe area is wider (width / height) than the game's maximum ratio.
    static bool NeedOverrideMaxAspect();
    // NeedOverrideMaxAspect, or else the safe area is as wide as the screen.
    static bool IsHorizontalPivotCenter();
    // 0.5 when IsHorizontalPivotCenter, else 0.
    static float HorizontalPivotPosition();

    // Do nothing.
    static void ValidCanvasScaler(CanvasScaleMode scaleMode, CanvasScreenMatchMode screenMatchMode);
    static void LogInformation(Engine::Rect safeArea, int32_t screenWidth, int32_t screenHeight,
                               const Engine::Ref<Engine::UI::RectTransform>& rectTransform);
    static void OverrideDeviceSpecificSafeArea(Engine::Rect& safeArea);

    // Fits the rectangle to the current screen now.
    void AdjustScaleIntoSafeArea();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Disposable _orientationSubscription;
};

}  // namespace OrvantaGames::Core
