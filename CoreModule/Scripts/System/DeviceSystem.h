#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/UI/DeviceSetting.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// A size in whole pixels.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

// Decides at set-up the render resolution and the frame rate, then answers questions about
// the screen: reference resolution and canvas scaling, safe area, tablet test, down-scaling
// factor, orientation and the advertising banner's height.
class DeviceSystem final : public SceneRelatedBehaviour<DeviceSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.DeviceSystem")

public:
    // The template sets "_deviceSetting" (an asset reference to a DeviceSetting record).
    static void DescribeFields(Engine::FieldTable<DeviceSystem>& t) {
        t.Field("_deviceSetting", &DeviceSystem::_deviceSetting);
    }

    // Fails in the call with OperationCanceledException when the token is already
    // cancelled; otherwise sets up synchronously and gives a completed task: publishes the
    // orientations, keeps the screen's resolution, then caps the render width at 1080 pixels
    // on devices of 2000 MB or less, or the density at the setting's baseDpi on the others,
    // and sets the target frame rate.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    Vector2Int OriginalResolution() const noexcept { return _originalResolution; }
    Vector2Int CurrentResolution() const noexcept { return _currentResolution; }
    int32_t BaseDPI() const noexcept { return _baseDpi; }
    float ScreenResolutionRatio() const noexcept { return _screenResolutionRatio; }
    float CurrentBannerHeight() const noexcept { return _currentBannerHeight; }

    // Forwarded from the setting record (NullReferenceException without one).
    Engine::Vector2 Resolution() const { return _deviceSetting->Resolution(); }
    float AspectRatio() const { return _deviceSetting->AspectRatio(); }
    float MatchWidthOrHeight() const { return _deviceSetting->MatchWidthOrHeight(); }
    float ScreenRatio() const { return _deviceSetting->ScreenRatio(); }
    float BaseWidth() const { return _deviceSetting->width; }
    float BaseHeight() const { return _deviceSetting->height; }
    float GameAspectRatio() const { return _deviceSetting->maxAspectRatio; }
    CanvasScaleMode ScaleMode() const { return _deviceSetting->scaleMode; }
    CanvasScreenMatchMode ScreenMatchMode() const { return _deviceSetting->screenMatchMode; }

    // The safe area's width / height at the time of the call; 1 when either is 0.
    float SafeAreaAspectRatio() const;
    // The safe area's short side / long side is greater than 0.65 (single precision; equal
    // is not a tablet), so the answer does not depend on the orientation; a zero side
    // gives the ratio 1.
    bool IsTablet() const;
    // CurrentResolution's height / OriginalResolution's height; meaningful after set-up.
    float DownHeightResolutionRate() const;

    Engine::Rx::Observable<Engine::Rx::Unit> ChangeResolutionObservable() const {
        return _changeResolutionSubject.AsObservable();
    }
    Engine::Rx::ReadOnlyReactiveProperty<Engine::DeviceOrientation> Orientation() const {
        return _orientation.ToReadOnlyReactiveProperty();
    }
    Engine::Rx::ReadOnlyReactiveProperty<Engine::ScreenOrientation> ScreenOrientation() const {
        return _screenOrientation.ToReadOnlyReactiveProperty();
    }
    Engine::Rx::ReadOnlyReactiveProperty<float> BannerHeight() const { return _bannerHeight.ToReadOnlyReactiveProperty(); }
    Engine::Rx::ReadOnlyReactiveProperty<float> ActualBannerHeight() const {
        return _actualBannerHeight.ToReadOnlyReactiveProperty();
    }

    // Sets the banner height, then the actual one (each publishes only a change).
    void OnBannerHeightChange(float bannerHeight, float actualBannerHeight);

    static int32_t FullWidth();
    static int32_t FullHeight();
    static int32_t SafeWidth();
    static int32_t SafeHeight();

    // Clamps the ratio to at most 1, sets BaseDPI to the whole part of max(ratio * screen dpi,
    // 0) and applies the resolution.
    void SetScreenResolutionRatio(float ratio);
    // Sets BaseDPI, the ratio to min(dpi / screen dpi, 1) (1 for a screen without a dpi) and
    // applies the resolution.
    void SetBaseDpi(int32_t dpi);
    // Renders at the whole parts of ratio * OriginalResolution, in full screen.
    void ApplyResolutionRate();
    // Asks for OriginalResolution in full screen; CurrentResolution stays.
    void ApplyNativeResolution();

protected:
    // Publishes a change of the device orientation, then of the screen orientation.
    void Update() override;

private:
    Vector2Int _originalResolution;
    Vector2Int _currentResolution;
    int32_t _baseDpi = 300;
    float _screenResolutionRatio = 1.0f;
    float _currentBannerHeight = 100.0f;
    Engine::Rx::Subject<Engine::Rx::Unit> _changeResolutionSubject;
    Engine::Rx::ReactiveProperty<Engine::DeviceOrientation> _orientation{Engine::DeviceOrientation::Unknown};
    Engine::Rx::ReactiveProperty<Engine::ScreenOrientation> _screenOrientation{Engine::ScreenOrientation::Unknown};
    Engine::Rx::ReactiveProperty<float> _actualBannerHeight{0.0f};
    Engine::Rx::ReactiveProperty<float> _bannerHeight{0.0f};
    Engine::Ref<DeviceSetting> _deviceSetting;
};

}  // namespace OrvantaGames::Core
