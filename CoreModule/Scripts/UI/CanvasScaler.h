#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasScaler.h"

namespace OrvantaGames::Core {

// Copies the device service's canvas settings (scale mode, match mode, reference resolution,
// match factor) onto the engine's canvas scaler of its object: when it wakes, whenever the
// screen orientation changes, and when it is enabled. Without the device service or an
// engine canvas scaler on the object nothing happens.
class CanvasScaler final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.CanvasScaler")

public:
    CanvasScaler() = default;

    static void SetupScaler(const Engine::Ref<Engine::UI::CanvasScaler>& scaler);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasScaler> _scaler;
    Engine::Disposable _orientationSubscription;
};

}  // namespace OrvantaGames::Core
