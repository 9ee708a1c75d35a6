/*
 * Opens a puzzle for one mystery, shows the matching content and turns its judgements into a
 * result or a banner. OpenForMysteryAsync checks that the opening can work before it asks the
 * dialog manager for it. OnSetupAsync then activates the content that carries the mystery and
 * subscribes OnResultAsync to its results. Only a Complete judgement sets the dialog's result; a
 * failed one leaves the dialog open for another try.
 */
#include "Scripts/EscapeGame/UI/Dialog/MysteryDetailDialog.h"

#include <string>

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::MysteryDetailDialog)

namespace OrvantaGames::Brimwald {

namespace {

// Logs the problem as an exception object without throwing it, so the caller goes on and returns
// its fallback.
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

// A content slot may be empty and a content may have no data; both simply count as no match.
// HasContent and OnSetupAsync share this test, so what passes the check before opening is also
// found at set-up.
bool Carries(const Engine::Ref<MysteryContentBase>& content, Constants::MysteryType mysteryType) {
    if (!content) return false;
    const auto* data = content->MysteryData();
    return data && data->MysteryType() == mysteryType;
}

}  // namespace

bool MysteryDetailDialog::HasContent(Constants::MysteryType mysteryType) const {
    for (const auto& content : _mysteryContents) {
        if (Carries(content, mysteryType)) return true;
    }
    return false;
}

Engine::Task<std::shared_ptr<MysteryDetailDialogResult>> MysteryDetailDialog::OpenForMysteryAsync(
    Engine::CancellationToken token, Constants::MysteryType mysteryType) {
    token.ThrowIfCancellationRequested();
    const int32_t id = static_cast<int32_t>(Constants::DialogType::MysteryDetail);
    auto manager = Core::DialogManager::Instance();
    if (!manager) {
        Report("MysteryDetailDialog: no dialog manager to open the puzzle of mystery " +
               std::to_string(static_cast<int64_t>(mysteryType)) + ".");
        co_return MysteryDetailDialogResult::Default();
    }
    auto registered = manager->RegisteredDialog(id);
    // Unlike the other early exits here, this one logs nothing itself.
    if (!registered) co_return MysteryDetailDialogResult::Default();
    auto dialog = registered.As<MysteryDetailDialog>();
    // The content check applies only when the registered dialog really is of this type; with
    // another type the cast gives null and the opening goes ahead unchecked.
    if (dialog && !dialog->HasContent(mysteryType)) {
        Report("MysteryDetailDialog: no puzzle content carries mystery " + std::to_string(static_cast<int64_t>(mysteryType)) +
               ".");
        co_return MysteryDetailDialogResult::Default();
    }
    auto parameter = std::make_shared<MysteryDetailDialogParameter>(mysteryType);
    auto opening = manager->OpenDialogAsync<MysteryDetailDialogParameter, MysteryDetailDialogResult>(token, id, parameter);
    auto result = co_await opening;
    // A null result is replaced, so callers get a non-null object from every normal return and can
    // read SolvedResult() directly, which is null when no judgement closed the dialog.
    co_return result ? result : MysteryDetailDialogResult::Default();
}

void MysteryDetailDialog::OnCreatedInternal() {
    GameDialogBase::OnCreatedInternal();
    for (auto& content : _mysteryContents) {
        if (!content) continue;
        // Each content is active while its Setup runs and hidden right after, so none is visible
        // until OnSetupAsync finds a match.
        content->Owner().SetActive(true);
        content->Setup();
        content->Owner().SetActive(false);
    }
}

Engine::Task<> MysteryDetailDialog::OnSetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;

    // Without a parameter the search runs for None, so no content of a real mystery is shown.
    const auto mysteryType = DialogParameter() ? DialogParameter()->MysteryType() : Constants::MysteryType::None;
    Engine::Ref<MysteryContentBase> shown;
    for (auto& content : _mysteryContents) {
        if (!content) continue;
        const bool match = Carries(content, mysteryType);
        // Contents that do not match are switched off explicitly, which hides the one left active
        // by an earlier opening.
        content->Owner().SetActive(match);
        if (match) shown = content;
    }
    // With no match the dialog still opens, but there is nothing to listen to, and only leaving it
    // ends it.
    if (!shown) co_return;
    Engine::Ref<MysteryDetailDialog> self(this);
    EventDisposable().Add(Core::StreamExtensions::SubscribeAwait<std::shared_ptr<SolvedResult>>(
        shown->ResultAsObservable(), [self](Engine::CancellationToken runToken, std::shared_ptr<SolvedResult> result) {
            // The static coroutine takes the dialog reference and the result by value, so both
            // stay in its frame while the banner plays.
            return OnResultAsync(runToken, self, std::move(result));
        }));
}

Engine::Task<> MysteryDetailDialog::OnResultAsync(Engine::CancellationToken token, Engine::Ref<MysteryDetailDialog> self,
                                                  std::shared_ptr<SolvedResult> result) {
    if (!result || !self) co_return;
    switch (result->SolvedMysteryType()) {
        case Constants::SolvedMysteryType::Complete:
            // The judgement travels inside the dialog's result, which is how the caller of
            // OpenForMysteryAsync tells a solved puzzle from one that was left.
            self->SetResult(std::make_shared<MysteryDetailDialogResult>(result));
            break;
        case Constants::SolvedMysteryType::Failed:
        // Both kinds of failure get the same banner; without a banner manager the failure passes
        // silently.
        case Constants::SolvedMysteryType::FailedWithPremise: {
            auto banners = Core::ScreenInformationManager::Instance();
            if (!banners) co_return;
            // The run's token ends with the opening's subscriptions, so the banner never
            // outlives the opening.
            auto play = banners->PlayAsync(WrongAnswerInformationId, WrongAnswerText, WrongAnswerDuration, token);
            // The run lasts as long as the banner, which is asked to play for 2 seconds.
            co_await play;
            break;
        }
        // Any other judgement neither closes the dialog nor shows a banner.
        default:
            break;
    }
}

}  // namespace OrvantaGames::Brimwald
