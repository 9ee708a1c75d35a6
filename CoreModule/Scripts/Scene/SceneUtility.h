#pragma once

#include <string>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The engine's asynchronous scene loading and unloading as cancellable tasks. Every
// operation fails at once with OperationCanceledException when its token already is
// cancelled; a token cancelled later fails the wait, while the engine's operation goes on.
// An unknown scene name fails with the engine's ArgumentException.
class SceneUtility {
public:
    SceneUtility() = delete;

    // Loads the scene replacing every loaded scene and gives it once it reports itself loaded.
    static Engine::Task<Engine::Scene> LoadSceneSingleAsync(Engine::CancellationToken token, std::string sceneName);
    // Loads the scene beside the loaded ones; with activatesScene it becomes the active scene.
    static Engine::Task<Engine::Scene> LoadSceneAdditiveAsync(Engine::CancellationToken token, std::string sceneName,
                                                              bool activatesScene);
    // Starts unloading the scene and waits for it; completes at once when the engine gives
    // no unload operation (a scene that is not loaded, or the only loaded one) or it is done.
    static Engine::Task<> UnloadSceneAsync(Engine::CancellationToken token, std::string sceneName);
    static Engine::Task<> UnloadSceneAsync(Engine::CancellationToken token, Engine::Scene scene);

private:
    static Engine::Task<Engine::Scene> LoadSceneAsync(Engine::CancellationToken token, std::string sceneName,
                                                      Engine::LoadSceneMode mode);
};

}  // namespace OrvantaGames::Core
