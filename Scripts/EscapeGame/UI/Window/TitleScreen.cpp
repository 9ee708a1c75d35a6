/*
 * Runs the title: its camera, its stage and the start and continue buttons that lead to the game
 * screen. Opening and coming back share PrepareAsync, which hides the animated part until it is
 * due. After an opening it appears on the message that the title animation has finished; after a
 * return OnEndBackAsync plays it directly. Both buttons end in RequestGameScreen, a new game only
 * after any saved data has been given up.
 */
#include "Scripts/EscapeGame/UI/Window/TitleScreen.h"

#include <memory>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/TextDialogParameter.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TitleScreen)

namespace OrvantaGames::Brimwald {

namespace {

void SetTitleCamera(bool active) {
    if (auto cameras = CameraManager::Instance()) cameras->SetActiveTitleCamera(active);
}

// No user system counts as no saved data: the continue button is hidden and a new game starts
// without a question.
bool HasSaveData() {
    auto user = Core::UserSystem::Instance();
    return user && user->HasSaveData();
}

}  // namespace

// Brings the title to its starting state, the same for a first opening and a return.
Engine::Task<> TitleScreen::PrepareAsync(Engine::CancellationToken token) {
    SetTitleCamera(true);
    // Hidden before the stage change is awaited, so it does not show while the stage loads.
    if (_showAnimator) {
        _showAnimator->ResetAll(false);
        _showAnimator->gameObject()->SetActive(false);
    }
    // A scene without a stage manager has no world to show behind the title.
    if (auto stages = InteractiveObjectManager::Instance()) {
        auto change = stages->ChangeStageAsync(token, Constants::StageType::Title);
        co_await change;
    }
}

Engine::Task<> TitleScreen::OnBeforeOpenAsync(Engine::CancellationToken token) {
    // A token that is already cancelled stops here, before the base class or the camera is
    // touched.
    token.ThrowIfCancellationRequested();
    auto base = ScreenBase::OnBeforeOpenAsync(token);
    co_await base;
    auto prepare = PrepareAsync(token);
    co_await prepare;
}

Engine::Task<> TitleScreen::OnBeforeBackAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto base = ScreenBase::OnBeforeBackAsync(token);
    co_await base;
    auto prepare = PrepareAsync(token);
    co_await prepare;
}

// Plays nothing: after an opening ShowButtons does that when the message arrives.
Engine::Task<> TitleScreen::OnEndOpenAsync(Engine::CancellationToken token) { return ScreenBase::OnEndOpenAsync(token); }

Engine::Task<> TitleScreen::OnEndBackAsync(Engine::CancellationToken token) {
    auto base = ScreenBase::OnEndBackAsync(token);
    co_await base;
    if (!_showAnimator) co_return;
    // PrepareAsync switched the object off, so it has to be active again before the animation
    // plays.
    _showAnimator->gameObject()->SetActive(true);
    auto play = Core::ObservableExtension::PlayAsync(_showAnimator, token, false, false, 0.0f);
    co_await play;
}

Engine::Task<> TitleScreen::OnEndHideAsync(Engine::CancellationToken token) {
    // Done at the call itself, before the base task is awaited, so the camera goes off even if
    // that task is cancelled.
    SetTitleCamera(false);
    return ScreenBase::OnEndHideAsync(token);
}

Engine::Task<> TitleScreen::OnAfterCloseAsync(Engine::CancellationToken token) {
    SetTitleCamera(false);
    return ScreenBase::OnAfterCloseAsync(token);
}

void TitleScreen::Bind() {
    ScreenBase::Bind();
    // The handlers hold this reference instead of a bare pointer and test it before use, since the
    // screen may be gone when a message arrives or a wait ends.
    Engine::Ref<TitleScreen> self(this);
    // Every click counts here, unlike on the continue button, because a player who refuses to
    // discard the saved data must be able to press start again.
    if (_startButton) {
        Core::DisposableExtensions::AddTo(
            Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                _startButton->OnClickAsObservable(),
                [self](Engine::CancellationToken token) { return NewGameAsync(std::move(token), self); }),
            BindDisposable());
    }
    // Read once for each Bind; a save made later does not bring up the continue button until the
    // next one.
    const bool canContinue = HasSaveData();
    Core::Extensions::TryChangeActive(_continueButton ? _continueButton->gameObject() : Engine::Ref<Engine::GameObject>(),
                                      canContinue);
    // Take(1) lets only the first click through, so further presses during the advertisement start
    // neither a second one nor a second screen change.
    if (canContinue && _continueButton) {
        Core::DisposableExtensions::AddTo(
            Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                _continueButton->OnClickAsObservable().Take(1),
                [self](Engine::CancellationToken token) { return ContinueAsync(std::move(token), self); }),
            BindDisposable());
    }
    if (auto messages = Core::GlobalMessageSystem::Instance()) {
        Core::DisposableExtensions::AddTo(
            messages->NotifyMessageAsObservable().Subscribe([self](const std::shared_ptr<Core::IMessage>& message) {
                // Messages of all kinds arrive here; the cast gives null for the other types,
                // which are dropped.
                auto trigger = std::dynamic_pointer_cast<BrimwaldGameSystem::EventTriggerNotification>(message);
                if (!trigger || trigger->EventTriggerType() != Constants::EventTriggerType::FinishTitleAnimation) return;
                if (self) self->ShowButtons();
            }),
            BindDisposable());
    }
}

void TitleScreen::ShowButtons() {
    if (!_showAnimator) return;
    _showAnimator->gameObject()->SetActive(true);
    _showAnimator->Play(false, false, 0.0f);
}

// Asks before discarding saved data and goes on only with a Yes. It is static and takes the screen
// by reference value, so the wait for the answer does not rely on the screen still existing.
Engine::Task<> TitleScreen::NewGameAsync(Engine::CancellationToken token, Engine::Ref<TitleScreen> self) {
    if (HasSaveData()) {
        auto dialogs = Core::DialogManager::Instance();
        std::shared_ptr<Core::TextDialogResult> answer;
        if (dialogs) {
            // Held as a pointer to the base type to match the parameter type the dialog is opened
            // with.
            std::shared_ptr<Core::TextBaseDialogParameter> question =
                std::make_shared<TextDialogParameter>(DiscardSaveDataText, Core::DialogButtonType::YesNo);
            auto asking = dialogs->OpenDialogAsync<Core::TextBaseDialogParameter, Core::TextDialogResult>(
                token, static_cast<int32_t>(Constants::DialogType::Text), question);
            answer = co_await asking;
        }
        // No answer (no dialog to ask with) is a refusal like any other.
        if (!answer || answer->DialogResultType() != Core::DialogResultType::Yes) co_return;
    }
    // Comes before the screen request, because the game screen builds its held items from the
    // saved inventory when it opens.
    if (auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>()) system->ResetData();
    if (self) self->RequestGameScreen();
}

// Shows an advertisement first and waits for it to end; without an advertising system it goes
// straight to the game screen.
Engine::Task<> TitleScreen::ContinueAsync(Engine::CancellationToken token, Engine::Ref<TitleScreen> self) {
    if (auto ads = Core::AdvertisingSystem::Instance()) {
        auto interstitial = ads->ShowInterstitialAdAsync(token);
        co_await interstitial;
    }
    if (self) self->RequestGameScreen();
}

// The request does not say which button led here: a new game differs from a continued one only by
// the ResetData call before it.
void TitleScreen::RequestGameScreen() {
    RequestChangeScreenChange(ChangeScreenInfo(static_cast<int32_t>(Constants::ScreenState::Game),
                                               Core::ScreenSetupParameter::CreateIgnorePushHistory()));
}

}  // namespace OrvantaGames::Brimwald
