/*
 * Runs a scene's life as a chain of status requests: Awake starts a coroutine that awaits the
 * subclass's wake, builds the machine and asks for Load, and the default begin hooks ask for the
 * next status until Execute. The machine's existence is the shared signal: CurrentStatus,
 * UpdateFrame, CleanupAsync and OnDestroy test it, so a module whose wake is running or has failed
 * stays inert. Scenes loaded through the module go into a list that removal and lookup by name
 * share.
 */
#include "CoreModule/Scripts/Scene/SceneModule.h"

#include <algorithm>
#include <utility>

#include "CoreModule/Scripts/Scene/SceneUtility.h"
#include "Engine/Core/DestroyCancellation.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"

namespace OrvantaGames::Core {

SceneModule::Status SceneModule::CurrentStatus() const {
    return _stateMachine ? _stateMachine->CurrentKey().Value() : Status::Invalid;
}

// Kept in a member and not awaited; a failure of the wake is caught inside CreateAsync and left in
// _awakeFailure.
void SceneModule::Awake() { _creation = CreateAsync(); }

Engine::Task<> SceneModule::CreateAsync() {
    // Taken before the first suspension: the component can be destroyed while AwakeInternal waits,
    // and self then tests false, whereas this could not be checked.
    Engine::Ref<SceneModule> self(this);
    Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(Engine::Ref<Engine::Component>(this));
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        co_await AwakeInternal(token);
    } catch (const Engine::OperationCanceledException&) {
        failure = std::current_exception();
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Recorded for a cancellation too, which lets the wait in
        // SceneModuleManager::ChangeSceneModuleAsync end; a destroyed module has nowhere to keep
        // it.
        if (self) self->_awakeFailure = failure;
        if (!cancelled) Engine::Debug::LogException(failure);
        co_return;
    }
    // AwakeInternal may finish normally although the component was destroyed meanwhile; the
    // members below must then not be touched.
    if (!self) co_return;

    _stateMachine = Core::StateMachine<Status>::CreateFromEnum(Status::Invalid);
    // The hooks capture this without a check; the machine is owned by the module and released in
    // OnDestroy.
    _stateMachine->SetFunc(
        Status::Load, [this](Status p) { OnBeginLoad(p); }, [this](float d) { OnUpdateLoad(d); },
        [this](Status n) { OnEndLoad(n); });
    _stateMachine->SetFunc(
        Status::Setup, [this](Status p) { OnBeginSetup(p); }, [this](float d) { OnUpdateSetup(d); },
        [this](Status n) { OnEndSetup(n); });
    _stateMachine->SetFunc(
        Status::Execute, [this](Status p) { OnBeginExecute(p); }, [this](float d) { OnUpdateExecute(d); },
        [this](Status n) { OnEndExecute(n); });
    _stateMachine->SetFunc(
        Status::Cleanup, [this](Status p) { OnBeginCleanup(p); }, [this](float d) { OnUpdateCleanup(d); },
        [this](Status n) { OnEndCleanup(n); });
    _stateMachine->Change(Status::Load, false);
    // Set last, so whoever sees IsAlreadyAwake finds a complete machine.
    _awake = true;
}

void SceneModule::OnDestroy() {
    // Released first, so an end hook can still use what OnDestroyInternal takes down afterwards.
    if (_stateMachine) _stateMachine->Release();
    OnDestroyInternal();
}

void SceneModule::UpdateFrame(float deltaTime) {
    if (_stateMachine) _stateMachine->Update(deltaTime);
}

Engine::Task<> SceneModule::CleanupAsync(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    if (!_stateMachine) {
        throw Engine::InvalidOperationException("The scene module '" + Name() +
                                                "' cannot clean up: its state machine does not exist yet.");
    }
    if (_stateMachine->CurrentKey().Value() == Status::Invalid) co_return;
    // Where drops the present status, so the wait ends on a later Invalid. From Execute with the
    // default hooks, the first update enters Cleanup and the second reaches Invalid.
    auto invalid = _stateMachine->CurrentKey().Where([](Status s) { return s == Status::Invalid; });
    _stateMachine->Change(Status::Cleanup, false);
    co_await invalid.FirstAsync(cancellationToken);
}

Engine::Task<Engine::Scene> SceneModule::AdditiveSceneAsync(Engine::CancellationToken cancellationToken,
                                                            std::string sceneName, bool autoActive) {
    cancellationToken.ThrowIfCancellationRequested();
    Engine::Ref<SceneModule> self(this);
    Engine::Scene scene = co_await SceneUtility::LoadSceneAdditiveAsync(cancellationToken, std::move(sceneName), autoActive);
    // The scene is loaded either way, but RemoveSceneAsync and FindAdditiveScene know it only
    // through this list.
    if (self) self->_additiveScenes.push_back(scene);
    co_return scene;
}

Engine::Task<> SceneModule::RemoveSceneAsync(Engine::CancellationToken cancellationToken, std::string sceneName) {
    cancellationToken.ThrowIfCancellationRequested();
    auto it = std::find_if(_additiveScenes.begin(), _additiveScenes.end(), [&](const Engine::Scene& s) {
        return s.IsLoaded() && s.Name() == sceneName;
    });
    if (it == _additiveScenes.end()) co_return;
    // Copied and taken off the list before the wait: other loads could grow the vector and
    // invalidate the iterator, and a second call must not find the same entry. An unload that is
    // cancelled does not put it back.
    Engine::Scene scene = *it;
    _additiveScenes.erase(it);
    co_await SceneUtility::UnloadSceneAsync(cancellationToken, scene);
}

Engine::Scene SceneModule::FindAdditiveScene(const std::string& sceneName) const {
    for (const auto& scene : _additiveScenes) {
        // A scene unloaded by other means stays in the list, so entries that are no longer loaded
        // are passed over.
        if (scene.IsLoaded() && scene.Name() == sceneName) return scene;
    }
    return Engine::Scene();
}

Engine::Task<> SceneModule::AwakeInternal(Engine::CancellationToken /*cancellationToken*/) {
    return Engine::Task<>::CompletedTask();
}

void SceneModule::OnBeginLoad(Status /*prevStatus*/) { _stateMachine->Change(Status::Setup, false); }

void SceneModule::OnBeginSetup(Status /*prevStatus*/) { _stateMachine->Change(Status::Execute, false); }

void SceneModule::OnBeginCleanup(Status /*prevStatus*/) { _stateMachine->Change(Status::Invalid, false); }

}  // namespace OrvantaGames::Core
