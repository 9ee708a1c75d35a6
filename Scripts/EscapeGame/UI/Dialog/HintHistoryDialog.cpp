/*
 * Builds a list of answer buttons once, then at each set-up decides which to show and binds their
 * clicks. OnSetupAsync calls Setup, resets the two loading flags and subscribes OnAnswerAsync to
 * the button of each solved mystery. A click either opens the answer directly or goes through
 * consent and a rewarded video first. _confirmed marks the time the consent question is open; the
 * close-stream subscription turns a Yes in that time into _showLoading, which ResumeInternalAsync
 * passes on when the dialog resumes.
 */
#include "Scripts/EscapeGame/UI/Dialog/HintHistoryDialog.h"

#include <algorithm>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/TextDialogOpener.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::HintHistoryDialog)

namespace OrvantaGames::Brimwald {

namespace {

// Compares as int64_t because the user's list holds plain integers, not the enum. Without a user
// system nothing counts as viewed, so the click goes on to the advertising path.
bool Viewed(Constants::MysteryType mysteryType) {
    auto user = Core::UserSystem::Instance();
    if (!user) return false;
    const auto list = user->GetViewAnswerTypeList();
    return std::find(list.begin(), list.end(), static_cast<int64_t>(mysteryType)) != list.end();
}

}  // namespace

void HintHistoryDialog::Setup() {
    // A filled list is what marks the work as done, so a return without a game system leaves it
    // empty and the next opening tries again.
    if (!_buttons.empty() || !_answerButtonTemplate) return;
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!system) {
        Engine::Debug::LogException(std::make_exception_ptr(
            Engine::InvalidOperationException("HintHistoryDialog: no game system to list the mysteries of.")));
        return;
    }
    _answerButtonTemplate->Owner().SetActive(true);
    const auto parent = _answerButtonTemplate->transform()->Parent();
    for (const auto mysteryType : system->GetAllMysteryTypes()) {
        auto copy = Engine::Instantiate(_answerButtonTemplate, parent, false);
        std::string title(Constants::GetMysteryTitleText(mysteryType));
        // The text is set before the string is moved into the list entry; after the move, title no
        // longer has a dependable value.
        copy->SetText(title);
        _buttons.push_back(ButtonInfo{mysteryType, std::move(title), copy});
    }
    _answerButtonTemplate->Owner().SetActive(false);
}

Engine::Task<> HintHistoryDialog::OnSetupAsync(Engine::CancellationToken token) {
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;
    // Does nothing once the list exists; only visibility, overlays and subscriptions are redone
    // for each opening.
    Setup();
    // Both flags belong to one opening. A value left from an earlier one would make this dialog
    // show the loading object without a new consent.
    _showLoading = false;
    _confirmed = false;
    Core::Extensions::TryChangeActive(_loadingObj, false);

    Engine::Ref<HintHistoryDialog> self(this);
    if (auto manager = Core::DialogManager::Instance()) {
        EventDisposable().Add(manager->CloseDialogAsObservable().Subscribe([self](const std::shared_ptr<Core::IDialogResult>& result) {
            // The stream carries results of the base type, so the cast drops null results and
            // those of other dialogs. A Yes from a text dialog counts only while _confirmed is
            // set, which ties it to the question asked in OnAnswerAsync.
            auto text = std::dynamic_pointer_cast<Core::TextDialogResult>(result);
            if (!self || !text) return;
            if (self->_confirmed && text->DialogResultType() == Core::DialogResultType::Yes) self->_showLoading = true;
        }));
    }
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    auto user = Core::UserSystem::Instance();
    const auto viewed = user ? user->GetViewAnswerTypeList() : std::vector<int64_t>{};
    // For example, of three mysteries the first is solved and viewed, the second only solved, the
    // third unsolved: the first button shows without overlay, the second with it, and the third is
    // hidden and gets no subscription. Without a game system none counts as solved, so all are
    // hidden.
    for (const auto& info : _buttons) {
        if (!info.button) continue;
        const bool solved = system && system->IsSolvedMystery(info.mysteryType);
        info.button->Owner().SetActive(solved);
        if (!solved) continue;
        const bool seen = std::find(viewed.begin(), viewed.end(), static_cast<int64_t>(info.mysteryType)) != viewed.end();
        info.button->SetOverrideObjectActive(!seen);
        const auto mysteryType = info.mysteryType;
        const auto button = info.button;
        // The lambda is not a coroutine itself; it hands its captures by value to a static
        // coroutine, whose frame then owns copies. The run therefore does not depend on the lambda
        // or on the loop's variables staying alive.
        EventDisposable().Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
            button->OnClickAsObservable(), [self, mysteryType, button](Engine::CancellationToken runToken) {
                return OnAnswerAsync(runToken, self, mysteryType, button);
            }));
    }
}

Engine::Task<> HintHistoryDialog::OnAnswerAsync(Engine::CancellationToken token, Engine::Ref<HintHistoryDialog> self,
                                                Constants::MysteryType mysteryType, Engine::Ref<Core::OrvantaButton> button) {
    if (!self) co_return;
    // Looked up afresh at the click instead of reusing the set-up's value, so an answer recorded
    // during this opening needs no second video.
    if (Viewed(mysteryType)) {
        auto hint = HintDialog::OpenHintAsync(token, mysteryType, 1);
        co_await hint;
        co_return;
    }
    auto ads = Core::AdvertisingSystem::Instance();
    if (!ads || !ads->IsEnable()) {
        auto note = OpenTextDialogAsync(token, NoAdvertisingText, Core::DialogButtonType::Note);
        co_await note;
        co_return;
    }
    // Must be set before the question opens, because the close subscription reads it when the
    // question's result arrives.
    self->_confirmed = true;
    Core::DialogResultType answer = Core::DialogResultType::Close;
    try {
        auto ask = OpenTextDialogAsync(token, ConsentText, Core::DialogButtonType::YesNo);
        answer = co_await ask;
    } catch (...) {
        // A cancelled or failed question must not leave the flag set, or a Yes in some later text
        // dialog would switch the loading display on. The dialog may be gone after the wait, hence
        // the test of self.
        if (self) self->_confirmed = false;
        throw;
    }
    if (!self) co_return;
    self->_confirmed = false;
    // Anything but an explicit Yes ends the run before a video is requested.
    if (answer != Core::DialogResultType::Yes) co_return;

    auto show = ads->ShowRewardAdAsync(token);
    const bool rewarded = co_await show;
    if (rewarded) {
        // The confirmation is passed on before the answer opens, so cancelling the wait below does
        // not undo it.
        if (auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>()) system->OnConfirmedHint(mysteryType, 1);
        if (button) button->SetOverrideObjectActive(false);
        auto hint = HintDialog::OpenHintAsync(token, mysteryType, 1);
        co_await hint;
    } else {
        auto note = OpenTextDialogAsync(token, RewardNotEarnedText, Core::DialogButtonType::Note);
        co_await note;
    }
    // Reached after the answer or the note has finished, whether or not the reward was earned.
    if (self) Core::Extensions::TryChangeActive(self->_loadingObj, false);
}

}  // namespace OrvantaGames::Brimwald
