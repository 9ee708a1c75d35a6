/*
 * Runs the ending scene in two stages and starts up the icon scene. AwakeInternal changes the
 * music, opens the curtain and plays the ending animation; OnBeginExecute starts ShowResultAsync,
 * which goes through the dialog and the review, records the clear and binds the buttons last.
 * Services come through Require, which throws with the name of a missing one.
 */
#include "Scripts/Scene/EndingSceneModule.h"

#include <memory>
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/ReviewSystem.h"
#include "CoreModule/Scripts/System/SharingSystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/DestroyCancellation.h"
#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Application.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogs.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::EndingSceneModule)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::IconCreateSceneModule)

namespace OrvantaGames::Brimwald {

namespace {

// The service the ending needs; the ending scene opened without the game's start-up has none.
template <class T>
Engine::Ref<T> Require(const char* name) {
    auto instance = T::Instance();
    if (!instance) {
        throw Engine::InvalidOperationException(std::string("The ending scene needs the ") + name +
                                                ", which the start-up of the game's first scene makes.");
    }
    return instance;
}

}  // namespace

Engine::Task<> EndingSceneModule::AwakeInternal(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    auto sound = Require<Core::SoundSystem>("SoundSystem");
    // The result is dropped: this finds a missing fade manager before the music and animations are
    // touched, not halfway through at the fade-in.
    Require<Core::FadeManager>("FadeManager");
    // Taken after both checks, so a missing service throws with no block held. As a local it lasts
    // to the end of the coroutine, also when a cancelled wait throws.
    Core::detail::HeldBlock<Core::InputBlockManager::IInputBlock> block(Core::InputBlockManager::Block());

    // Runs without the scene's token, so cancelling the wake does not cut off the music change.
    sound->PlayBgmAsync(Engine::CancellationToken::None(), static_cast<int32_t>(Constants::BgmType::Clear), 2.0f, 3.0f)
        .Forget();
    if (_displayUIAnimation) _displayUIAnimation->ResetAll(false);
    if (_endingAnimation) _endingAnimation->ResetAll(false);
    // Gives the start states set above an update to take hold before the curtain opens.
    co_await Engine::Yield(Engine::FramePoint::Update, cancellationToken);
    if (_fadeImage) _fadeImage->gameObject()->SetActive(false);
    co_await Core::FadeManager::Scene()->FadeInAsync(cancellationToken, 0.1f, Core::Tween::EaseType::Linear);
    co_await Engine::Yield(Engine::FramePoint::Update, cancellationToken);
    co_await Core::ObservableExtension::PlayAsync(_endingAnimation, cancellationToken, false, false, 0.0f);
}

void EndingSceneModule::OnBeginExecute(Status) {
    // The destroy token stops the flow when the module goes. This hook cannot await, so the task
    // is let go.
    ShowResultAsync(Engine::GetCancellationTokenOnDestroy(Engine::Ref<Engine::Component>(this))).Forget();
}

Engine::Task<> EndingSceneModule::ShowResultAsync(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    auto user = Require<Core::UserSystem>("UserSystem");
    // On a later visit the dialog is skipped, but the review request, the pause and the buttons'
    // animation still run.
    if (!user->IsClear()) {
        (void)co_await Require<Core::DialogManager>("DialogManager")
            ->OpenDialogAsync<ClearDialogParameter, ClearDialogResult>(
                cancellationToken, static_cast<int32_t>(Constants::DialogType::Clear), std::make_shared<ClearDialogParameter>());
    }
    co_await Require<Core::ReviewSystem>("ReviewSystem")->ShowReviewAsync(cancellationToken);
    co_await Engine::Delay(_uiDisplayDelay, cancellationToken);
    co_await Core::ObservableExtension::PlayAsync(_displayUIAnimation, cancellationToken, false, false, 0.0f);
    // Recorded after the waits: a flow cancelled before this point leaves the game uncleared, so
    // the dialog opens again next time.
    user->SetClearData();

    // Set up before the AddTo calls that fill it. As the buttons are bound after the waits, a tap
    // during the dialog, review or animation does not reach these handlers.
    _buttonDisposable.Setup(Engine::Ref<Engine::Component>(this));
    if (_newGameButton) {
        Core::DisposableExtensions::AddTo(
            _newGameButton->OnClickAsObservable().Subscribe(
                [](const Engine::Rx::Unit&) { Engine::Application::OpenURL(DeveloperPageUrl); }),
            _buttonDisposable);
    }
    if (_shareButton) {
        Core::DisposableExtensions::AddTo(
            Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                _shareButton->OnClickAsObservable(),
                [](Engine::CancellationToken token) -> Engine::Task<> {
                    // Looked up at the tap, so a missing sharing system does not keep the button
                    // from being bound.
                    co_await Require<Core::SharingSystem>("SharingSystem")->ShareTextAsync(token, ShareMessage, "", "");
                }),
            _buttonDisposable);
    }
}

Engine::Task<> IconCreateSceneModule::AwakeInternal(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    // The base wake has to finish before the start-up begins; if it throws, SetupAsync is not
    // called.
    co_await SceneModule::AwakeInternal(cancellationToken);
    co_await Core::SystemCore::SetupAsync(cancellationToken);
}

}  // namespace OrvantaGames::Brimwald
