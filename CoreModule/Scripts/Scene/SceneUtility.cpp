/*
 * Turns the engine's scene operations into awaitable tasks. Both kinds of load meet in
 * LoadSceneAsync, which starts the operation, awaits it and looks the scene up by name; unloading
 * takes either a name or a scene. Tokens are checked before the engine is called, so a request
 * that is already cancelled starts nothing.
 */
#include "CoreModule/Scripts/Scene/SceneUtility.h"

#include <utility>

#include "Engine/Tasks/AsyncOperationTask.h"
#include "Engine/Tasks/FrameWaits.h"

namespace OrvantaGames::Core {

Engine::Task<Engine::Scene> SceneUtility::LoadSceneSingleAsync(Engine::CancellationToken token, std::string sceneName) {
    return LoadSceneAsync(std::move(token), std::move(sceneName), Engine::LoadSceneMode::Single);
}

Engine::Task<Engine::Scene> SceneUtility::LoadSceneAdditiveAsync(Engine::CancellationToken token,
                                                                 std::string sceneName, bool activatesScene) {
    token.ThrowIfCancellationRequested();
    Engine::Scene scene = co_await LoadSceneAsync(token, std::move(sceneName), Engine::LoadSceneMode::Additive);
    // Activated only after LoadSceneAsync has seen the scene loaded.
    if (activatesScene) Engine::SceneManager::SetActiveScene(scene);
    co_return scene;
}

Engine::Task<> SceneUtility::UnloadSceneAsync(Engine::CancellationToken token, std::string sceneName) {
    token.ThrowIfCancellationRequested();
    Engine::AsyncOperation operation = Engine::SceneManager::UnloadSceneAsync(sceneName);
    if (!operation || operation.IsDone()) co_return;
    co_await Engine::ToTask(operation, token);
}

// Taking the scene itself singles out one of several loaded scenes that share a name.
Engine::Task<> SceneUtility::UnloadSceneAsync(Engine::CancellationToken token, Engine::Scene scene) {
    token.ThrowIfCancellationRequested();
    Engine::AsyncOperation operation = Engine::SceneManager::UnloadSceneAsync(scene);
    if (!operation || operation.IsDone()) co_return;
    co_await Engine::ToTask(operation, token);
}

Engine::Task<Engine::Scene> SceneUtility::LoadSceneAsync(Engine::CancellationToken token, std::string sceneName,
                                                         Engine::LoadSceneMode mode) {
    token.ThrowIfCancellationRequested();
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(sceneName, mode);
    co_await Engine::ToTask(operation, token);
    Engine::Scene scene = Engine::SceneManager::GetSceneByName(sceneName);
    // The end of the operation is not taken as proof that the scene is loaded; if it is not, its
    // state is polled on each update until it is or the token is cancelled.
    if (!scene.IsLoaded()) {
        co_await Engine::WaitUntil([scene] { return scene.IsLoaded(); }, Engine::FramePoint::Update, token);
    }
    co_return scene;
}

}  // namespace OrvantaGames::Core
