#pragma once

#include <string>

#include "CoreModule/Scripts/Common/Singleton/SingletonBehaviour.h"
#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Owns the current scene module: drives its status machine once per frame with the
// application time layer's delta (after SetupAsync), and changes scenes.
//
// A scene change takes an input block and switches the scene-change camera on (when one is
// set) for its whole length, releasing both however it ends. It cleans up the current module
// (a module without a status machine, whose creation failed or is still running, is skipped),
// loads the scene "empty" in place of every loaded scene, releases unused assets and collects
// memory, loads the target scene, makes the module on its first root object that carries one
// current and waits until that module has woken, or fails with its creation's failure. What
// was done before a failure stays done. Process-wide; main thread only.
class SceneModuleManager final : public SingletonBehaviour<SceneModuleManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SceneModuleManager")

public:
    // The scene that lies between any two scenes.
    static constexpr const char* EmptySceneName = "empty";

    SceneModuleManager() = default;

    static void DescribeFields(Engine::FieldTable<SceneModuleManager>& t) {
        t.Field("_sceneChangeCamera", &SceneModuleManager::_sceneChangeCamera);
    }

    // The current module (none when there is none); delivers its value at once to a new subscriber.
    Engine::Rx::ReadOnlyReactiveProperty<Engine::Ref<SceneModule>> CurrentSceneModule() const {
        return _currentSceneModule.ToReadOnlyReactiveProperty();
    }
    bool IsSetup() const noexcept { return _isSetup; }

    // Takes the first SceneModule on an active object of the loaded scenes as the current one
    // and starts driving it; completes at once (the token is not consulted).
    Engine::Task<> SetupAsync(Engine::CancellationToken cancellationToken);
    // Destroys the scene-change camera's object, forgets the current module, stops driving.
    void Clear();

    // The scene change; gives the target's module, or none when the scene is not valid or none
    // of its root objects carries one. With force false and the target already loaded, only
    // its module is made current again.
    Engine::Task<Engine::Ref<SceneModule>> ChangeSceneModuleAsync(Engine::CancellationToken cancellationToken,
                                                                  std::string sceneName, bool force);
    // Starts the change with the manager's destroy token without waiting; a failure goes to
    // the exception channel.
    void ChangeSceneModule(std::string sceneName, bool force);

protected:
    void Update() override;

private:
    Engine::Task<Engine::Scene> ChangeSceneAsync(Engine::CancellationToken cancellationToken, std::string sceneName,
                                                 bool force);
    static Engine::Task<> RefreshMemory(Engine::CancellationToken cancellationToken);

    Engine::Rx::ReactiveProperty<Engine::Ref<SceneModule>> _currentSceneModule;
    Engine::Ref<Engine::Camera> _sceneChangeCamera;
    bool _isSetup = false;
};

}  // namespace OrvantaGames::Core
