/*
 * Boots the core system while the module wakes and only then connects the two ad buttons, so a
 * click handled here cannot come before that set-up has completed; the base class builds its
 * status machine after this wake, so the fade-in of Execute comes later still.
 */
#include "CoreModule/Scripts/Scene/AdvertisingSceneModule.h"

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::AdvertisingSceneModule)

namespace OrvantaGames::Core {

Engine::Task<> AdvertisingSceneModule::AwakeInternal(Engine::CancellationToken token) {
    co_await SceneModule::AwakeInternal(token);
    co_await SystemCore::SetupAsync(token);

    // Comes before the AddTo calls, which put both click subscriptions into this one holder.
    _clickDisposable.Setup(Engine::Ref<Engine::Component>(this));
    // A button left unset in the scene is skipped without affecting the other one.
    if (_interstencilButton) {
        DisposableExtensions::AddTo(
            StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                _interstencilButton->OnClick(),
                [](Engine::CancellationToken handlerToken) -> Engine::Task<> {
                    co_await AdvertisingSystem::Instance()->ShowInterstitialAdAsync(handlerToken);
                }),
            _clickDisposable);
    }
    // The bool that tells whether the reward was earned is discarded, so a click here shows the ad
    // and grants nothing.
    if (_rewardButton) {
        DisposableExtensions::AddTo(
            StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                _rewardButton->OnClick(),
                [](Engine::CancellationToken handlerToken) -> Engine::Task<> {
                    (void)co_await AdvertisingSystem::Instance()->ShowRewardAdAsync(handlerToken);
                }),
            _clickDisposable);
    }
}

void AdvertisingSceneModule::OnBeginExecute(Status) {
    FadeManager::Application()->FadeInAsync(0.2f, Tween::EaseType::Linear).Subscribe([](const Engine::Rx::Unit&) {});
}

}  // namespace OrvantaGames::Core
