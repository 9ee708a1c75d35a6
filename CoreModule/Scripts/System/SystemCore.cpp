/*
 * Runs the start-up as one coroutine whose steps are awaited in turn, so a later step can rely on
 * the earlier ones having finished. Each step is announced before its work begins, which makes the
 * last one announced here the one that failed. The loaded game setting is kept in a slot that
 * GetSettingData reads.
 */
#include "CoreModule/Scripts/System/SystemCore.h"

#include <string>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/PermanentFeatureInitializer.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Subject.h"

namespace OrvantaGames::Core {

namespace {
// A subject does not replay, so an observer has to subscribe before SetupAsync starts to receive
// the first step.
Engine::Rx::Subject<std::string>& StepSubject() {
    static detail::PerEngineSlot<Engine::Rx::Subject<std::string>> slot;
    return slot.Get();
}

// Turns an absent service into an exception that names it, instead of a call through an empty Ref.
template <class T>
Engine::Ref<T> Require(const char* name) {
    Engine::Ref<T> instance = T::Instance();
    if (!instance) throw Engine::InvalidOperationException(std::string("The service ") + name + " does not exist.");
    return instance;
}
}  // namespace

Engine::Ref<SettingData>& SystemCore::GameSettingData() {
    static detail::PerEngineSlot<Engine::Ref<SettingData>> slot;
    return slot.Get();
}

Engine::Rx::Observable<std::string> SystemCore::SetupStepAsObservable() { return StepSubject(); }

void SystemCore::NotifyStep(std::string_view step) { StepSubject().OnNext(std::string(step)); }

Engine::Task<> SystemCore::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    NotifyStep("LoggerOff");
    Engine::Debug::SetLoggerEnabled(false);

    NotifyStep("PermanentFeatureInitializer");
    Engine::Ref<PermanentFeatureInitializer> initializer = PermanentFeatureInitializer::Instance();
    if (!initializer) throw Engine::InvalidOperationException("The permanent feature initializer does not exist.");
    co_await initializer->SetupAsync(token);

    NotifyStep("SceneModuleManager");
    Engine::Ref<SceneModuleManager> sceneModuleManager = SceneModuleManager::Instance();
    if (!sceneModuleManager) throw Engine::InvalidOperationException("The scene module manager does not exist.");
    co_await sceneModuleManager->SetupAsync(token);

    NotifyStep("GameSetting");
    Engine::Ref<SettingData> setting =
        co_await Require<AssetSystem>("AssetSystem")->LoadAssetAsync<SettingData>(token, GameSettingPath);
    if (!setting) {
        throw Engine::InvalidOperationException(std::string("The game setting record \"") + GameSettingPath +
                                                "\" is missing or is not a SettingData.");
    }
    // Stored only after the test above, so a failed load leaves the slot as it was.
    GameSettingData() = setting;

    // A count of 0 skips the step entirely, so TrophySystem need not exist then; a count of 12 is
    // passed on as 12.
    if (setting->trophyCount > 0) {
        NotifyStep("TrophyData");
        co_await Require<TrophySystem>("TrophySystem")->LoadDataAsync(token, setting->trophyCount);
    }
    NotifyStep("RewardData");
    Require<RewardSystem>("RewardSystem")->LoadData();
}

Engine::Task<> SystemCore::CleanupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // With no co_await in the body, this statement is what makes the function a coroutine, so the
    // throw above ends up in the task.
    co_return;
}

}  // namespace OrvantaGames::Core
