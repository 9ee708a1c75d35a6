/*
 * Pushes the device service's scaling values into the engine's canvas scaler. Awake finds the
 * scaler and subscribes to orientation changes; that handler and OnEnable both go through
 * SetupScaler.
 */
#include "CoreModule/Scripts/UI/CanvasScaler.h"

#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::CanvasScaler)

namespace OrvantaGames::Core {

void CanvasScaler::SetupScaler(const Engine::Ref<Engine::UI::CanvasScaler>& scaler) {
    auto device = DeviceSystem::Instance();
    if (!scaler || !device) return;
    // The casts carry the bare number across, so both sides' mode enums must keep the same
    // numbering.
    scaler->SetUiScaleMode(static_cast<Engine::UI::CanvasScaler::ScaleMode>(device->ScaleMode()));
    scaler->SetScreenMatchMode(static_cast<Engine::UI::CanvasScaler::ScreenMatchMode>(device->ScreenMatchMode()));
    scaler->SetReferenceResolution(device->Resolution());
    scaler->SetMatchWidthOrHeight(device->MatchWidthOrHeight());
}

void CanvasScaler::Awake() {
    _scaler = GetComponent<Engine::UI::CanvasScaler>();
    if (auto device = DeviceSystem::Instance()) {
        // The handler captures this copy rather than the component itself.
        Engine::Ref<Engine::UI::CanvasScaler> scaler = _scaler;
        _orientationSubscription =
            device->ScreenOrientation().Subscribe([scaler](Engine::ScreenOrientation) { SetupScaler(scaler); });
    }
}

void CanvasScaler::OnEnable() { SetupScaler(_scaler); }

// Disabling keeps the subscription, so orientation changes still reach the scaler until
// destruction.
void CanvasScaler::OnDestroy() { _orientationSubscription.Dispose(); }

}  // namespace OrvantaGames::Core
