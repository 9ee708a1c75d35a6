/*
 * Moves the game from one main scene to another and feeds frame time to whichever module is
 * current. ChangeSceneModuleAsync holds a ChangeScope while ChangeSceneAsync cleans up and loads,
 * then publishes the new module and waits for its wake. The clean-up of the old module progresses
 * only because Update goes on driving it during that wait, so SetupAsync must have run before a
 * change that has a live module to clean up.
 */
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"

#include <utility>

#include "CoreModule/Scripts/Scene/SceneUtility.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Resources/GC.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/AsyncOperationTask.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SceneModuleManager)

namespace OrvantaGames::Core {

namespace {

// Holds what a scene change takes for its whole length and gives it back however it ends.
class ChangeScope {
public:
    explicit ChangeScope(Engine::Ref<Engine::Camera> camera)
        : _block(InputBlockManager::Block("ChangeSceneModuleAsync", __FILE__, __LINE__)), _camera(std::move(camera)) {
        if (_camera) _camera->SetEnabled(true);
    }
    // Runs also when the change throws or is cancelled, as the scope is a local of the coroutine.
    // The camera may be gone by then, for instance through Clear, hence the second test.
    ~ChangeScope() {
        _block->Dispose();
        if (_camera) _camera->SetEnabled(false);
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    std::shared_ptr<InputBlockManager::IInputBlock> _block;
    Engine::Ref<Engine::Camera> _camera;
};

float ApplicationDeltaTime() {
    if (TimeSystem::Exists()) return TimeSystem::Application()->DeltaTime();
    // Without the time service the application layer is the engine's scaled frame time.
    return Engine::Time::UnscaledDeltaTime() * Engine::Time::TimeScale();
}

}  // namespace

Engine::Task<> SceneModuleManager::SetupAsync(Engine::CancellationToken /*cancellationToken*/) {
    _currentSceneModule.SetValue(Engine::FindObjectOfType<SceneModule>());
    _isSetup = true;
    return Engine::Task<>::CompletedTask();
}

void SceneModuleManager::Clear() {
    if (_sceneChangeCamera) Engine::Destroy(_sceneChangeCamera->gameObject());
    _sceneChangeCamera = Engine::Ref<Engine::Camera>();
    _currentSceneModule.SetValue(Engine::Ref<SceneModule>());
    _isSetup = false;
}

void SceneModuleManager::Update() {
    if (!_isSetup) return;
    // Read anew on each frame, as a scene change may have replaced the module or destroyed it.
    Engine::Ref<SceneModule> current = _currentSceneModule.Value();
    if (current) current->UpdateFrame(ApplicationDeltaTime());
}

Engine::Task<Engine::Ref<SceneModule>> SceneModuleManager::ChangeSceneModuleAsync(
    Engine::CancellationToken cancellationToken, std::string sceneName, bool force) {
    cancellationToken.ThrowIfCancellationRequested();
    Engine::Ref<SceneModuleManager> self(this);
    // Constructed before the first wait, so input is already blocked while the old module cleans
    // up.
    ChangeScope scope(_sceneChangeCamera);

    Engine::Scene scene = co_await ChangeSceneAsync(cancellationToken, sceneName, force);
    if (!scene.IsValid()) co_return Engine::Ref<SceneModule>();

    Engine::Ref<SceneModule> module;
    for (const auto& root : scene.GetRootGameObjects()) {
        if (!root) continue;
        module = root->GetComponent<SceneModule>();
        if (module) break;
    }
    // Neither this exit nor the one for an invalid scene changes _currentSceneModule.
    if (!module) co_return Engine::Ref<SceneModule>();

    // Named before it is published, so a subscriber to the current module can already read the
    // scene name.
    module->SetSceneName(sceneName);
    // Made current before it has woken: Update may call it at once, which does nothing until its
    // machine exists.
    if (self) self->_currentSceneModule.SetValue(module);
    // A destroyed module must end the wait as well, and is tested first because the other two
    // tests read the module.
    auto wokenOrFailed = [module] { return !module || module->IsAlreadyAwake() || module->AwakeFailure(); };
    if (!wokenOrFailed()) co_await Engine::WaitUntil(wokenOrFailed, Engine::FramePoint::Update, cancellationToken);
    if (!module) {
        throw Engine::InvalidOperationException("The scene module of scene '" + sceneName +
                                                "' was destroyed before it woke.");
    }
    // A living module that ended the wait without being awake has a recorded failure, so the
    // pointer rethrown here is not null.
    if (!module->IsAlreadyAwake()) std::rethrow_exception(module->AwakeFailure());
    co_return module;
}

void SceneModuleManager::ChangeSceneModule(std::string sceneName, bool force) {
    ChangeSceneModuleAsync(CancellationTokenOnDestroy(), std::move(sceneName), force).Forget();
}

Engine::Task<Engine::Scene> SceneModuleManager::ChangeSceneAsync(Engine::CancellationToken cancellationToken,
                                                                 std::string sceneName, bool force) {
    cancellationToken.ThrowIfCancellationRequested();
    Engine::Scene loaded = Engine::SceneManager::GetSceneByName(sceneName);
    // The scene's module is neither cleaned up nor restarted on this path; it goes on in the
    // status it had.
    if (loaded.IsLoaded() && !force) co_return loaded;

    Engine::Ref<SceneModule> current = _currentSceneModule.Value();
    // CleanupAsync throws for a module without a machine, so such a module is passed over here.
    if (current && current->StateMachine()) co_await current->CleanupAsync(cancellationToken);
    // The empty scene replaces the old one before the memory pass, so the old scene's objects no
    // longer hold their assets, and the target is loaded only after that memory has been given
    // back.
    co_await SceneUtility::LoadSceneSingleAsync(cancellationToken, EmptySceneName);
    co_await RefreshMemory(cancellationToken);
    co_return co_await SceneUtility::LoadSceneSingleAsync(cancellationToken, sceneName);
}

Engine::Task<> SceneModuleManager::RefreshMemory(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    co_await Engine::ToTask(Engine::Resources::UnloadUnusedAssets(), cancellationToken);
    Engine::GC::Collect();
}

}  // namespace OrvantaGames::Core
