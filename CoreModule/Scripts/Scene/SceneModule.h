#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/IStateMachine.h"
#include "CoreModule/Scripts/Common/StateMachine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The controller of a scene that runs as the main scene: one per such scene, on one of its
// root objects.
//
// When the component wakes it starts its creation without waiting for it: it awaits
// AwakeInternal with its destroy token, then builds its status machine (Load, Setup, Execute,
// Cleanup; Invalid is the null key), attaches the hooks and requests Load; from then on
// IsAlreadyAwake is true. The scene-module manager advances the machine once per frame
// (UpdateFrame), so a module moves by at most one status per frame: with the default hooks
// it is in Load after the first update, Setup after the second and Execute after the third.
//
// A creation that fails or is cancelled leaves no machine and the module never runs; the
// failure stays readable (AwakeFailure). A real failure is reported once on the exception
// channel; a cancellation (the module was destroyed, its scene left) is not.
//
// When destroyed, a built machine is released at once (the current status's end hook runs
// with Invalid, its scope is disposed and its token cancelled), then OnDestroyInternal runs,
// whether or not the machine was ever built. Failures thrown by hooks propagate out of the
// update that called them. Main thread only.
class SceneModule : public Engine::Behaviour {
public:
    enum class Status : int32_t {
        Invalid = -1,
        Load = 0,
        Setup = 1,
        Execute = 2,
        Cleanup = 3,
    };

    SceneModule() = default;

    // True once the machine is built and Load has been requested.
    bool IsAlreadyAwake() const noexcept { return _awake; }
    // The failure or cancellation that ended the creation before the machine was built;
    // none while the creation runs or after it succeeded.
    std::exception_ptr AwakeFailure() const noexcept { return _awakeFailure; }
    // The status machine seen through its interface; none until the creation has finished.
    IStateMachineOf<Status>* StateMachine() const noexcept { return _stateMachine.get(); }
    // The current status; Invalid while there is no machine.
    Status CurrentStatus() const;

    // The scene name under which the manager made this module current after a scene change;
    // none for the module that was current at start-up.
    const std::optional<std::string>& SceneName() const noexcept { return _sceneName; }
    void SetSceneName(std::optional<std::string> sceneName) { _sceneName = std::move(sceneName); }

    // Advances the machine by one update; nothing while there is no machine.
    void UpdateFrame(float deltaTime);

    // Ends the status cycle: completes at once when the status already is Invalid; otherwise
    // requests Cleanup and completes at the first later announcement of Invalid (the machine
    // must be updated meanwhile, as the manager does every frame). Fails at once with
    // OperationCanceledException on a cancelled token, and with InvalidOperationException
    // when the machine does not exist yet.
    Engine::Task<> CleanupAsync(Engine::CancellationToken cancellationToken);

    // Loads the named scene beside the loaded ones (the active scene when autoActive) and
    // keeps it in this module's additive scenes.
    Engine::Task<Engine::Scene> AdditiveSceneAsync(Engine::CancellationToken cancellationToken, std::string sceneName,
                                                   bool autoActive);
    // Unloads one of this module's additive scenes that is loaded; otherwise nothing.
    Engine::Task<> RemoveSceneAsync(Engine::CancellationToken cancellationToken, std::string sceneName);
    // The loaded additive scene of that name, or the invalid scene.
    Engine::Scene FindAdditiveScene(const std::string& sceneName) const;

protected:
    // The asynchronous wake; the default completes at once (the token is not consulted).
    virtual Engine::Task<> AwakeInternal(Engine::CancellationToken cancellationToken);
    virtual void OnDestroyInternal() {}

    // Default: requests Setup.
    virtual void OnBeginLoad(Status prevStatus);
    virtual void OnUpdateLoad(float /*deltaTime*/) {}
    virtual void OnEndLoad(Status /*nextStatus*/) {}
    // Default: requests Execute.
    virtual void OnBeginSetup(Status prevStatus);
    virtual void OnUpdateSetup(float /*deltaTime*/) {}
    virtual void OnEndSetup(Status /*nextStatus*/) {}
    virtual void OnBeginExecute(Status /*prevStatus*/) {}
    virtual void OnUpdateExecute(float /*deltaTime*/) {}
    virtual void OnEndExecute(Status /*nextStatus*/) {}
    // Default: requests Invalid, which ends the clean-up.
    virtual void OnBeginCleanup(Status prevStatus);
    virtual void OnUpdateCleanup(float /*deltaTime*/) {}
    virtual void OnEndCleanup(Status /*nextStatus*/) {}

    void Awake() final;
    void OnDestroy() final;

    // The status machine; none until the creation has finished. Hooks request the next
    // status through it (Change), applied at the next update.
    std::unique_ptr<Core::StateMachine<Status>> _stateMachine;
    std::vector<Engine::Scene> _additiveScenes;
    bool _awake = false;

private:
    Engine::Task<> CreateAsync();

    std::optional<std::string> _sceneName;
    std::exception_ptr _awakeFailure;
    Engine::Task<> _creation;
};

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::SceneModule::Status, Invalid, Load, Setup, Execute, Cleanup)
