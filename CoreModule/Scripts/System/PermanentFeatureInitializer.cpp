/*
 * Brings up the permanent services in one coroutine: it checks the templates, instantiates them,
 * awaits some set-ups one at a time, then starts the rest together. Services are looked up by type
 * at the moment of use, so the created objects need not be kept. An error in a sequential step
 * ends the coroutine there, and no later step runs. Steps are announced through
 * SystemCore::NotifyStep before they begin, so in the sequential part the last name tells how far
 * the start-up came.
 */
#include "CoreModule/Scripts/System/PermanentFeatureInitializer.h"

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/FileIOSystem.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/LocalNotificationSystemBase.h"
#include "CoreModule/Scripts/System/NetworkSystem.h"
#include "CoreModule/Scripts/System/PrivacySystem.h"
#include "CoreModule/Scripts/System/ReviewSystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/SharingSystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Time/Application.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::PermanentFeatureInitializer)

namespace OrvantaGames::Core {

namespace {
template <class T>
Engine::Ref<T> Require(const char* name) {
    // Looked up anew on each call, so the check holds for the moment of use; name serves only the
    // message.
    Engine::Ref<T> instance = T::Instance();
    if (!instance) throw Engine::InvalidOperationException(std::string("The service ") + name + " does not exist.");
    return instance;
}

// Starts one member of the grouped set-up; a missing service fails only its own member.
template <class T>
Engine::Task<> StartMember(const char* name, const Engine::CancellationToken& token) {
    SystemCore::NotifyStep(name);
    try {
        return Require<T>(name)->SetupAsync(token);
    } catch (...) {
        // Without this catch the exception would leave SetupAsync while the group is still being
        // filled: a missing SoundSystem would keep the eight members after it from starting and
        // leave NetworkSystem's task unawaited.
        return Engine::Task<>::FromException(std::current_exception());
    }
}
}  // namespace

const std::function<void()>& PermanentFeatureInitializer::QuitAction() {
    // One function object, made on the first call and kept until the program ends, so the returned
    // reference stays valid.
    static const std::function<void()> action = [] { Engine::Application::Quit(); };
    return action;
}

Engine::Ref<Engine::GameObject> PermanentFeatureInitializer::CreateInternalAsync(std::string_view path) {
    Engine::Ref<Engine::GameObject> prototype = Engine::Resources::Load<Engine::GameObject>(path);
    if (!prototype) return {};
    return Engine::Instantiate(prototype, transform(), false);
}

Engine::Task<> PermanentFeatureInitializer::SetupThirdPartySystemAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    SystemCore::NotifyStep("PrivacySystem");
    co_await Require<PrivacySystem>("PrivacySystem")->SetupAsync(token);
    SystemCore::NotifyStep("AdvertisingSystem");
    (void)co_await Require<AdvertisingSystem>("AdvertisingSystem")->SetupAsync(token, false);
}

Engine::Task<> PermanentFeatureInitializer::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();

    // Every template is checked before anything is made, so that a missing one is named
    // here instead of failing later at the step that reaches its service.
    SystemCore::NotifyStep("CreateServices");
    for (std::string_view path : featurePrefabPaths) {
        if (!Engine::Resources::Load<Engine::GameObject>(path)) {
            throw Engine::InvalidOperationException("The service template \"" + std::string(path) +
                                                    "\" cannot be loaded.");
        }
    }
    // Each call loads its template again and instantiates it, so running the set-up twice would
    // make a second set of objects. The result can be dropped because later steps reach the
    // services through Require.
    for (std::string_view path : featurePrefabPaths) (void)CreateInternalAsync(path);

    co_await Engine::SwitchToMainThread(token);
    SystemCore::NotifyStep("FileIOSystem");
    // Called on the type, without Require: this step needs no instance, and featurePrefabPaths has
    // no template for it.
    co_await FileIOSystem::SetupAsync(token);
    co_await SetupThirdPartySystemAsync(token);
    SystemCore::NotifyStep("UserSystem");
    co_await Require<UserSystem>("UserSystem")->SetupAsync(token);
    SystemCore::NotifyStep("DeviceSystem");
    co_await Require<DeviceSystem>("DeviceSystem")->SetupAsync(token);
    SystemCore::NotifyStep("AssetSystem");
    co_await Require<AssetSystem>("AssetSystem")->SetupAsync(token, std::make_shared<ResourcesAssetProvider>());
    SystemCore::NotifyStep("TimeSystem");
    Require<TimeSystem>("TimeSystem")->Setup();
    SystemCore::NotifyStep("LocalizeSystem");
    co_await Require<Localize::LocalizeSystem>("LocalizeSystem")->SetupAsync(token);
    SystemCore::NotifyStep("UISystem");
    co_await Require<UISystem>("UISystem")->SetupAsync(token);

    SystemCore::NotifyStep("NextFrame");
    co_await Engine::NextFrame(token);
    SystemCore::NotifyStep("BannerHeight");
    Require<AdvertisingSystem>("AdvertisingSystem")->CalcFixedBannerHeight();
    SystemCore::NotifyStep("QuitAction");
    // EscapeKeyManager has no entry of its own in featurePrefabPaths, so its instance has to come
    // from elsewhere; without it this step throws and the group below never starts.
    Require<EscapeKeyManager>("EscapeKeyManager")->PushEscapeAction(QuitAction());

    std::vector<Engine::Task<>> group;
    // The order fixes only who starts first. A member may suspend while the next one starts, so
    // none can count on an earlier member's set-up being finished; a service that needs another
    // one ready belongs in the sequence above.
    group.push_back(StartMember<NetworkSystem>("NetworkSystem", token));
    group.push_back(StartMember<SoundSystem>("SoundSystem", token));
    group.push_back(StartMember<RewardSystem>("RewardSystem", token));
    group.push_back(StartMember<GlobalMessageSystem>("GlobalMessageSystem", token));
    group.push_back(StartMember<ReviewSystem>("ReviewSystem", token));
    group.push_back(StartMember<GameScoreSystem>("GameScoreSystem", token));
    group.push_back(StartMember<InventorySystem>("InventorySystem", token));
    group.push_back(StartMember<TrophySystem>("TrophySystem", token));
    group.push_back(StartMember<SharingSystem>("SharingSystem", token));
    // The label differs from the type name: it matches the end of the template path, while the
    // lookup goes through the base type.
    group.push_back(StartMember<LocalNotificationSystemBase>("LocalNotificationSystem", token));
    co_await Engine::WhenAll(group);
}

}  // namespace OrvantaGames::Core
