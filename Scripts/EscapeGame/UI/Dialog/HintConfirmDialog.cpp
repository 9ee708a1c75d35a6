/*
 * Runs the dialog in which the player asks for a mystery's hint or answer. The static openers
 * reach it through the dialog manager; setup resets its state and subscribes the buttons. A tap
 * passes a consent question and then goes to the game system with index 0 for the hint or 1 for
 * the answer, after which the answer button is refreshed. The button tasks are static and carry a
 * Ref to the dialog, tested again after waiting, because the dialog may be destroyed meanwhile.
 */
#include "Scripts/EscapeGame/UI/Dialog/HintConfirmDialog.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/UI/Dialog/TextDialogOpener.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::HintConfirmDialog)

namespace OrvantaGames::Brimwald {

namespace {

bool AdsAvailable() {
    auto ads = Core::AdvertisingSystem::Instance();
    // False both without an advertising system and when the system reports itself disabled.
    return ads && ads->IsEnable();
}

}  // namespace

Engine::Task<> HintConfirmDialog::OpenForNextMysteryAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!system || system->CurrentGameStatus().Value() == Constants::GameStatus::Event) co_return;
    // The type may be None; the dialog opens all the same, and a tap on hint or answer then gets a
    // note instead of a consent question.
    auto opening = OpenForMysteryAsync(token, system->GetNextSolveMysteryType());
    co_await opening;
}

Engine::Task<> HintConfirmDialog::OpenForMysteryAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType) {
    token.ThrowIfCancellationRequested();
    auto manager = Core::DialogManager::Instance();
    if (!manager) co_return;
    auto parameter = std::make_shared<HintConfirmDialogParameter>(mysteryType);
    auto opening = manager->OpenDialogAsync<HintConfirmDialogParameter, HintConfirmDialogResult>(
        token, static_cast<int32_t>(Constants::DialogType::HintConfirm), parameter);
    co_await opening;
}

Engine::Task<> HintConfirmDialog::OpenNoHintAsync(Engine::CancellationToken token, std::string text) {
    token.ThrowIfCancellationRequested();
    auto note = OpenTextDialogAsync(token, std::move(text), Core::DialogButtonType::Note);
    co_await note;
}

Constants::MysteryType HintConfirmDialog::TargetMysteryType() const {
    // None stands for a missing parameter as well as for a parameter that carries None, so the
    // callers handle both as nothing left to ask about.
    return DialogParameter() ? DialogParameter()->TargetMysteryType() : Constants::MysteryType::None;
}

void HintConfirmDialog::OnCreatedInternal() {
    GameDialogBase::OnCreatedInternal();
    Core::Extensions::TryChangeActive(_loadingObj, false);
}

Engine::Task<> HintConfirmDialog::OnSetupAsync(Engine::CancellationToken token) {
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;
    // State of an earlier opening must not leak into this one: a _showLoading left true would be
    // handed on at the next resume although no yes was given.
    _answerButtonDisposable.Clear();
    _showLoading = false;
    _confirmed = false;
    Core::Extensions::TryChangeActive(_loadingObj, false);

    // The handlers capture a Ref and not the bare pointer, so they can notice that the dialog is
    // gone before touching it.
    Engine::Ref<HintConfirmDialog> self(this);
    if (auto manager = Core::DialogManager::Instance()) {
        // The cast gives null for the result of another kind of dialog and for a null result, and
        // both are ignored.
        EventDisposable().Add(manager->CloseDialogAsObservable().Subscribe([self](const std::shared_ptr<Core::IDialogResult>& result) {
            // Only the answers of the text dialog count.
            auto text = std::dynamic_pointer_cast<Core::TextDialogResult>(result);
            if (!self || !text) return;
            // _confirmed is true only while AskConsentAsync has its question open, so a yes to a
            // text dialog at another time changes nothing. ResumeInternalAsync passes _showLoading
            // on when this dialog comes back.
            if (self->_confirmed && text->DialogResultType() == Core::DialogResultType::Yes) self->_showLoading = true;
        }));
    }
    if (_hintButton) {
        // Kept apart from the answer buttons' subscriptions, which RefreshAnswerButton replaces
        // while the dialog stays open.
        EventDisposable().Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
            _hintButton->OnClickAsObservable(), [self](Engine::CancellationToken runToken) { return OnHintAsync(runToken, self); }));
    }
    RefreshAnswerButton();
}

void HintConfirmDialog::RefreshAnswerButton() {
    Core::Extensions::TryChangeActive(_loadingObj, false);
    // This runs at setup and again after each request to the game system. Without the clear, a
    // second run would leave two handlers on the same button. Clear and not Dispose, as the
    // container is filled again below.
    _answerButtonDisposable.Clear();
    const auto mysteryType = TargetMysteryType();
    // None counts as unlocked, so the tap reaches OnAnswerAsync and its note that there is no
    // answer. For a real mystery the game system decides; without one, the answer stays locked.
    bool unlocked = mysteryType == Constants::MysteryType::None;
    if (!unlocked) {
        auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
        unlocked = system && system->IsAlreadyConfirmHint(mysteryType);
    }
    if (_answerButton) _answerButton->Owner().SetActive(unlocked);
    if (_answerLockButton) _answerLockButton->Owner().SetActive(!unlocked);

    Engine::Ref<HintConfirmDialog> self(this);
    if (!unlocked && _answerLockButton) {
        // Captures nothing, since the banner needs no state of the dialog.
        _answerButtonDisposable.Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
            _answerLockButton->OnClickAsObservable(), [](Engine::CancellationToken runToken) -> Engine::Task<> {
                auto banners = Core::ScreenInformationManager::Instance();
                if (!banners) co_return;
                auto play = banners->PlayAsync(AnswerLockedInformationId, AnswerLockedText, AnswerLockedDuration, runToken);
                co_await play;
            }));
    } else if (unlocked && _answerButton) {
        _answerButtonDisposable.Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
            _answerButton->OnClickAsObservable(),
            [self](Engine::CancellationToken runToken) { return OnAnswerAsync(runToken, self); }));
    }
}

// The checks run from cheapest to the question itself: no mystery, then no ads, each ending in a
// note, and only then consent. The mystery type is copied before the first wait, so the request
// keeps the mystery that was on show at the tap.
Engine::Task<> HintConfirmDialog::OnHintAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self) {
    if (!self) co_return;
    const auto mysteryType = self->TargetMysteryType();
    if (mysteryType == Constants::MysteryType::None) {
        auto note = OpenNoHintAsync(token, NoHintText);
        co_await note;
        co_return;
    }
    if (!AdsAvailable()) {
        auto note = OpenNoHintAsync(token, NoAdvertisingText);
        co_await note;
        co_return;
    }
    auto ask = AskConsentAsync(token, self, HintConsentText);
    if (!co_await ask) co_return;
    auto show = ShowHintAsync(token, self, mysteryType, 0);
    co_await show;
}

Engine::Task<> HintConfirmDialog::OnAnswerAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self) {
    if (!self) co_return;
    const auto mysteryType = self->TargetMysteryType();
    if (mysteryType == Constants::MysteryType::None) {
        auto note = OpenNoHintAsync(token, NoAnswerText);
        co_await note;
        co_return;
    }
    // Whether ads are available is the game system's to tell.
    auto ask = AskConsentAsync(token, self, AnswerConsentText);
    if (!co_await ask) co_return;
    // Index 1 asks for the answer, where OnHintAsync passes 0 for the hint.
    auto show = ShowHintAsync(token, self, mysteryType, 1);
    co_await show;
}

Engine::Task<bool> HintConfirmDialog::AskConsentAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self,
                                                      std::string text) {
    // Needs a live dialog, as self is used here untested. Both callers test it first and do not
    // wait between that test and this call.
    self->_confirmed = true;
    Core::DialogResultType answer = Core::DialogResultType::Close;
    try {
        auto ask = OpenTextDialogAsync(token, std::move(text), Core::DialogButtonType::YesNo);
        answer = co_await ask;
    } catch (...) {
        // A cancelled or failed question ends here. If the flag stayed set, the yes of some later
        // text dialog would raise _showLoading.
        if (self) self->_confirmed = false;
        throw;
    }
    // A dialog that vanished during the question counts as a refusal, even if the answer was yes.
    // Otherwise only Yes gives true; any other answer gives false.
    if (!self) co_return false;
    self->_confirmed = false;
    co_return answer == Core::DialogResultType::Yes;
}

Engine::Task<> HintConfirmDialog::ShowHintAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self,
                                                Constants::MysteryType mysteryType, int32_t hintIndex) {
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (system) {
        auto show = system->ShowHintAsync(token, mysteryType, hintIndex);
        co_await show;
    }
    // Runs also without a game system, so the loading indicator is hidden either way. The lock is
    // worked out anew because the hint just requested may now count as confirmed.
    if (self) self->RefreshAnswerButton();
}

void HintConfirmDialog::OnDestroy() {
    // The answer buttons' handlers go before the base tears down the rest.
    _answerButtonDisposable.Dispose();
    GameDialogBase::OnDestroy();
}

}  // namespace OrvantaGames::Brimwald
