/*
 * Swaps additively loaded stage scenes, guarded by one flag. A change or an unload waits for its
 * turn, then takes the old stage out; a change goes on to load the new scene, find its stage,
 * place it and set it up. A failure is held until the flag is lowered and only then passed to the
 * caller. The manager can be destroyed during a wait, so a Ref to it is tested before its members
 * are used again.
 */
#include "Scripts/Manager/InteractiveObjectManager.h"

#include <exception>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/AsyncOperationTask.h"
#include "Engine/Tasks/FrameWaits.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveObjectManager)

namespace OrvantaGames::Brimwald {

namespace {

using StageType = Constants::StageType;

std::string SceneName(StageType stageType) {
    return fmt::format("stage_{}", Constants::GetActualStageTypeInt(stageType));
}

// The placement of Title is that of Area1, whose scene it shows.
StageType PlacedType(StageType stageType) { return stageType == StageType::Title ? StageType::Area1 : stageType; }

// Unloads one scene and releases what it left unreferenced; every engine operation runs to
// its end.
Engine::Task<> UnloadSceneAsync(Engine::Scene scene) {
    // An invalid handle skips the unload, but the release below still runs.
    if (scene.IsValid()) {
        auto unload = Engine::SceneManager::UnloadSceneAsync(scene);
        co_await Engine::ToTask(unload);
    }
    // Comes after the unload has ended, because until then the scene's own objects still hold
    // their assets.
    auto release = Engine::Resources::UnloadUnusedAssets();
    co_await Engine::ToTask(release);
}

// Looks only at components on the root objects themselves, so a Stage on a child is not found. The
// first match wins; without one the result is an empty Ref.
Engine::Ref<Stage> FindStageRoot(const Engine::Scene& scene) {
    for (const auto& root : scene.GetRootGameObjects()) {
        if (!root) continue;
        if (auto stage = root->GetComponent<Stage>()) return stage;
    }
    return {};
}

}  // namespace

const InteractiveObjectManager::StagePositionInfo* InteractiveObjectManager::GetStagePositionInfo(
    StageType stageType) const {
    for (const auto& info : _stagePositionInfos) {
        if (info.StageType() == stageType) return &info;
    }
    return nullptr;
}

Engine::Task<> InteractiveObjectManager::WaitForTurnAsync(Engine::CancellationToken token) {
    if (_isChanging) {
        // The predicate holds a Ref, not a bare pointer, so the wait also ends when the manager is
        // destroyed; the test after it then keeps the flag of a dead object from being written.
        Engine::Ref<InteractiveObjectManager> self(this);
        // Named, not a temporary of the await expression (whose captures g++ 12 may destroy twice).
        std::function<bool()> busy = [self] { return self && self->_isChanging; };
        co_await Engine::WaitWhile(std::move(busy), token);
        if (!self) throw Engine::OperationCanceledException("The stage manager was destroyed.", token);
    }
    // From here the caller holds the turn and must lower the flag on every way out.
    _isChanging = true;
}

Engine::Task<> InteractiveObjectManager::RemoveCurrentStageAsync() {
    Engine::Ref<Stage> old = _currentStage;
    // Cleared before the first wait, so that nobody is handed a stage that is being torn down.
    _currentStage = {};
    if (!old) co_return;
    old->Cleanup();
    // The handle is read while the object is still alive; after Destroy it could no longer be
    // reached through the stage.
    const Engine::Scene scene = old->gameObject()->GetScene();
    Engine::Destroy(old->gameObject());
    co_await UnloadSceneAsync(scene);
    co_await Engine::Yield();
}

Engine::Task<> InteractiveObjectManager::ChangeStageAsync(Engine::CancellationToken token, StageType stageType) {
    token.ThrowIfCancellationRequested();
    // The manager may be destroyed while the change waits (its scene unloaded, the
    // application quitting): after each wait only a live manager is touched.
    Engine::Ref<InteractiveObjectManager> self(this);
    // Stays outside the try: a change cancelled while waiting never got the turn, and lowering the
    // flag would end the turn of the one that holds it.
    co_await WaitForTurnAsync(token);
    std::exception_ptr failure;
    try {
        co_await RemoveCurrentStageAsync();
        if (!self) throw Engine::OperationCanceledException(token);
        // The old stage is gone by now, so a change cancelled here ends with no stage loaded.
        token.ThrowIfCancellationRequested();

        const std::string name = SceneName(stageType);
        Engine::Scene scene;
        auto load = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive, scene);
        co_await Engine::ToTask(load);
        if (!self) throw Engine::OperationCanceledException(token);
        if (token.IsCancellationRequested()) {
            co_await UnloadSceneAsync(scene);
            throw Engine::OperationCanceledException(token);
        }
        Engine::Ref<Stage> stage = FindStageRoot(scene);
        // Points into the entry list, so on success it is used up before the next wait.
        const StagePositionInfo* placement = GetStagePositionInfo(PlacedType(stageType));
        if (!stage || !placement) {
            // Named before the unload, which destroys the stage object.
            const std::string problem =
                !stage ? "Stage scene '" + name + "' has no root object with a Stage."
                       : "No stage position entry for " + std::string(Engine::EnumToString(PlacedType(stageType))) +
                             " (scene '" + name + "').";
            co_await UnloadSceneAsync(scene);
            throw Engine::InvalidOperationException(problem);
        }
        stage->transform()->SetPosition(placement->Position());
        stage->transform()->SetEulerAngles(placement->Angles());
        // Recorded before Setup, so that if Setup throws, the next change or unload still finds
        // this stage and removes it.
        _currentStage = stage;
        stage->Setup();

        co_await Engine::Yield(token);
        auto release = Engine::Resources::UnloadUnusedAssets();
        co_await Engine::ToTask(release, token);
        co_await Engine::Yield(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and failure alike; a flag left up would keep later changes waiting
    // until their tokens are cancelled.
    if (self) _isChanging = false;
    if (failure) std::rethrow_exception(failure);
}

Engine::Task<> InteractiveObjectManager::UnloadStageAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<InteractiveObjectManager> self(this);
    co_await WaitForTurnAsync(token);
    std::exception_ptr failure;
    try {
        // The token no longer counts once the turn is taken: the removal runs through, and returns
        // at once when no stage is loaded.
        co_await RemoveCurrentStageAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) _isChanging = false;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OrvantaGames::Brimwald
