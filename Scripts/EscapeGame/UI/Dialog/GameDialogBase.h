#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/UI/Dialog/DialogAnimation.h"

namespace OrvantaGames::Brimwald {

// What a game dialog does while another dialog covers it.
enum class CoveredDialog {
    // Stays as it is (the dialog base's default).
    Stays,
    // Plays its close animation as it is covered and its open animation as it comes back.
    Hides,
};

// The base of the game's animated dialogs: an open and a close animation (designer values),
// the open one put back at its start when the dialog is made and at each set-up; opening plays
// the open animation and closing the close one (PlayDialogAnimationAsync). A dialog made with
// CoveredDialog::Hides also hides under a dialog on top and comes back with its open animation.
// Closing and cancelling give the result type's Default.
template <class TDialogParameter, class TResult>
class GameDialogBase : public Core::DialogBase<TDialogParameter, TResult> {
    using Base = Core::DialogBase<TDialogParameter, TResult>;

public:
    // Closing and cancelling both give the result type's Default.
    std::shared_ptr<TResult> CancelValue() const override { return TResult::Default(); }
    std::shared_ptr<TResult> CloseValue() const override { return TResult::Default(); }

    // The two animation fields, under the names the dialog's template uses.
    template <class TDialog>
    static void DescribeAnimationFields(Engine::FieldTable<TDialog>& t, const char* openName = "_openAnimation",
                                        const char* closeName = "_closeAnimation") {
        t.Field(openName, &GameDialogBase::_openAnimation);
        t.Field(closeName, &GameDialogBase::_closeAnimation);
    }

protected:
    explicit GameDialogBase(CoveredDialog covered = CoveredDialog::Stays) noexcept : _covered(covered) {}

    void OnCreatedInternal() override {
        Base::OnCreatedInternal();
        ResetOpenAnimation();
    }
    // Fails at once on a cancelled token; otherwise resets the open animation, then the
    // dialog base's set-up.
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override {
        if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
        ResetOpenAnimation();
        return Base::OnSetupAsync(token);
    }
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override { return PlayOpenAnimationAsync(token); }
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override { return PlayCloseAnimationAsync(token); }
    Engine::Task<> SuspendInternalAsync(Engine::CancellationToken token) override {
        if (_covered == CoveredDialog::Stays) return Base::SuspendInternalAsync(token);
        return PlayCloseAnimationAsync(token);
    }
    Engine::Task<> ResumeInternalAsync(Engine::CancellationToken token) override {
        if (_covered == CoveredDialog::Stays) return Base::ResumeInternalAsync(token);
        return PlayOpenAnimationAsync(token);
    }

    Engine::Task<> PlayOpenAnimationAsync(Engine::CancellationToken token) {
        return PlayDialogAnimationAsync(_openAnimation, token);
    }
    Engine::Task<> PlayCloseAnimationAsync(Engine::CancellationToken token) {
        return PlayDialogAnimationAsync(_closeAnimation, token);
    }
    void ResetOpenAnimation() { ResetDialogAnimation(_openAnimation); }

    // Comes back from under a dialog with a loading indicator: when showLoading is set it is
    // cleared, the indicator shown and one frame waited; then the open animation plays. A
    // cancelled token fails at once.
    Engine::Task<> ResumeShowingLoadingAsync(Engine::CancellationToken token, bool& showLoading,
                                             Engine::Ref<Engine::GameObject> loading) {
        token.ThrowIfCancellationRequested();
        if (showLoading) {
            showLoading = false;
            Core::Extensions::TryChangeActive(loading, true);
            auto frame = Engine::Yield(token);
            co_await frame;
        }
        auto play = PlayOpenAnimationAsync(token);
        co_await play;
    }
    // Closes with the loading indicator hidden first. A cancelled token fails at once.
    Engine::Task<> CloseHidingLoadingAsync(Engine::CancellationToken token, Engine::Ref<Engine::GameObject> loading) {
        token.ThrowIfCancellationRequested();
        Core::Extensions::TryChangeActive(loading, false);
        auto play = PlayCloseAnimationAsync(token);
        co_await play;
    }

    // Binds a paging dialog's arrows for this opening: back turns to the page before (not
    // below the first), next to the page after (not past the last of count pages); each click
    // stores the page and shows it through the dialog's SetContentActive (page, count).
    template <class TDialog>
    void BindPageArrows(TDialog& dialog, const Engine::Ref<Core::OrvantaButton>& prevButton,
                        const Engine::Ref<Core::OrvantaButton>& nextButton, int32_t TDialog::*page,
                        int32_t TDialog::*count) {
        Engine::Ref<TDialog> self(&dialog);
        auto turn = [self, page, count](int32_t step) {
            if (!self) return;
            TDialog& target = *self.Get();
            target.*page = std::max(std::min(target.*page + step, target.*count - 1), 0);
            target.SetContentActive(target.*page, target.*count);
        };
        if (prevButton) {
            this->EventDisposable().Add(prevButton->OnClickAsObservable().Subscribe([turn](Engine::Rx::Unit) { turn(-1); }));
        }
        if (nextButton) {
            this->EventDisposable().Add(nextButton->OnClickAsObservable().Subscribe([turn](Engine::Rx::Unit) { turn(1); }));
        }
    }

    Engine::Ref<Core::Tween::TweenAnimator> _openAnimation;
    Engine::Ref<Core::Tween::TweenAnimator> _closeAnimation;

private:
    CoveredDialog _covered;
};

}  // namespace OrvantaGames::Brimwald
