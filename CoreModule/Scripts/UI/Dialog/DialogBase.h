#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/UI/Dialog/IDialog.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace OrvantaGames::Core {

// The untyped half of every dialog: its buttons and sounds, the event scope of an opening,
// the cancel request and the close, suspend and resume steps with their hooks. DialogBase
// adds the typed opening on top.
//
// Hooks: a "token-checking" default gives a cancelled task when the token is already
// cancelled, else a completed one; the OnDid hooks of close, suspend and resume complete in
// any case. Each step holds an input block for its whole run, released in every case; a hook
// that fails (or a cancelled token) ends the step there and passes the failure on.
class DialogBaseCore : public Engine::Behaviour, public virtual IDialog {
public:
    static void DescribeFields(Engine::FieldTable<DialogBaseCore>& t) {
        t.Field("_cancelButton", &DialogBaseCore::_cancelButton);
        t.Field("_closeButton", &DialogBaseCore::_closeButton);
        t.Field("_openSeIndex", &DialogBaseCore::_openSeIndex);
        t.Field("_closeSeIndex", &DialogBaseCore::_closeSeIndex);
    }

    // The registration id; -1 unless a dialog says otherwise.
    int32_t DialogId() const override { return -1; }
    Engine::Ref<Engine::GameObject> Root() const override { return gameObject(); }
    // Hides the dialog after OnWillCloseAsync, the close sound, CloseInternalAsync and OnDidClosedAsync.
    Engine::Task<> CloseAsync(Engine::CancellationToken token) override;
    // Hides the dialog after OnWillSuspendAsync, SuspendInternalAsync and OnDidSuspendAsync.
    Engine::Task<> SuspendAsync(Engine::CancellationToken token) override;
    // OnWillResumeAsync, then shows the dialog, then ResumeInternalAsync and OnDidResumeAsync.
    Engine::Task<> ResumeAsync(Engine::CancellationToken token) override;
    void Cancel() override;
    bool EnableCancel() const override;
    bool DisplayBgImage() const override;
    void OnCreated() override { OnCreatedInternal(); }

    // The subscriptions of the current opening; renewed by each opening, cleared when it ends.
    SimpleDisposable& EventDisposable() noexcept { return _eventDisposable; }

    int32_t OpenSeIndex() const noexcept { return _openSeIndex; }
    int32_t CloseSeIndex() const noexcept { return _closeSeIndex; }

protected:
    DialogBaseCore() = default;

    // The parameter of the current or last opening, or nullptr before the first one.
    virtual const IDialogParameter* CurrentParameter() const = 0;
    // Publishes the close value as the result (the close button's click).
    virtual void PublishCloseValue() = 0;

    virtual void OnCreatedInternal() {}
    // Wires the cancel button (when the parameter enables cancel) to the dialog's own back
    // action and the close button to the close value; both into EventDisposable.
    virtual Engine::Task<> OnSetupAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnWillOpenAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> OnDidOpenedAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> OnWillCloseAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> OnDidClosedAsync(Engine::CancellationToken) { return Engine::Task<>::CompletedTask(); }
    virtual Engine::Task<> OnWillSuspendAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> SuspendInternalAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> OnDidSuspendAsync(Engine::CancellationToken) { return Engine::Task<>::CompletedTask(); }
    virtual Engine::Task<> OnWillResumeAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> ResumeInternalAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> OnDidResumeAsync(Engine::CancellationToken) { return Engine::Task<>::CompletedTask(); }
    virtual Engine::Task<> OnCancelAsync(Engine::CancellationToken token) { return Checked(token); }
    virtual Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) = 0;
    // Kept for subclasses; the framework never calls it.
    virtual void SetResultClose() {}

    void PlayOpenSe();
    void PlayCloseSe();

    const Engine::Ref<OrvantaButton>& CancelButton() const noexcept { return _cancelButton; }
    const Engine::Ref<OrvantaButton>& CloseButton() const noexcept { return _closeButton; }

    // Runs the dialog's own back action: through the dialog manager when the dialog is open
    // there (the action leaves the back-key stack by its handle), otherwise Cancel.
    void RunOwnBackAction();

    // The opening's first half: under an input block, stores the parameter (storeParameter),
    // shows the dialog (when show is set), renews the event scope and awaits OnSetupAsync, OnWillOpenAsync, the
    // open sound with OpenInternalAsync, and OnDidOpenedAsync.
    Engine::Task<> RunOpenHooksAsync(Engine::CancellationToken token, std::function<void()> storeParameter, bool show);
    // Starts and awaits the reaction hook under an input block.
    Engine::Task<> RunReactionAsync(std::function<Engine::Task<>()> reaction);
    // The next cancel request; cancelled by the token.
    Engine::Task<> WaitCancelRequestAsync(Engine::CancellationToken token);
    Engine::Rx::Observable<Engine::Rx::Unit> CancelRequests() const { return _cancelSubject.AsObservable(); }

    void OnDestroy() override;

    static Engine::Task<> Checked(const Engine::CancellationToken& token) {
        return token.IsCancellationRequested() ? Engine::Task<>::FromCanceled(token) : Engine::Task<>::CompletedTask();
    }

private:
    SimpleDisposable _eventDisposable;
    Engine::Rx::Subject<Engine::Rx::Unit> _cancelSubject;
    Engine::Ref<OrvantaButton> _cancelButton;
    Engine::Ref<OrvantaButton> _closeButton;
    int32_t _openSeIndex = -1;
    int32_t _closeSeIndex = -1;
};

// Base of every dialog over a parameter record TDialogParameter (an IDialogParameter) and a
// result record TResult (an IDialogResult). One instance serves every opening of its id.
//
// An opening (OpenAsync) runs the open hooks, then waits for whichever comes first, a result
// published with SetResult or a cancel request, and stops the other wait at once (a later
// result or request never reaches it). A result runs OnActionAsync, a cancel OnCancelAsync
// (each under an input block); then the event scope is cleared and the result (or
// CancelValue) returned. The dialog stays shown: the manager closes it next. Results and
// requests published while no opening waits change nothing.
template <class TDialogParameter, class TResult>
class DialogBase : public DialogBaseCore, public IDialogT<TDialogParameter, TResult> {
    static_assert(std::is_base_of_v<IDialogParameter, TDialogParameter>, "the parameter must be an IDialogParameter");
    static_assert(std::is_base_of_v<IDialogResult, TResult>, "the result must be an IDialogResult");

public:
    using Parameter = TDialogParameter;
    using Result = TResult;

    static void DescribeFields(Engine::FieldTable<DialogBase>& t) { t.template Inherit<DialogBaseCore>(); }

    Engine::Task<std::shared_ptr<TResult>> OpenAsync(Engine::CancellationToken token,
                                                     std::shared_ptr<TDialogParameter> dialogParameter) override {
        token.ThrowIfCancellationRequested();
        auto hooks = RunOpenHooksAsync(token, [this, dialogParameter] { _dialogParameter = dialogParameter; }, true);
        co_await hooks;

        auto wait = WaitFirstAsync(token);
        Outcome first = co_await wait;

        _dialogResult = first.value;
        const bool answered = first.answered;
        auto reaction = RunReactionAsync([this, answered, token] {
            return answered ? OnActionAsync(token, _dialogResult) : OnCancelAsync(token);
        });
        co_await reaction;
        EventDisposable().Clear();
        co_return _dialogResult;
    }

    Engine::Task<> ReopenAsync(Engine::CancellationToken token, std::shared_ptr<TDialogParameter> dialogParameter) override {
        token.ThrowIfCancellationRequested();
        // A suspended dialog stays hidden; it shows again when it is resumed.
        auto hooks = RunOpenHooksAsync(token, [this, dialogParameter] { _dialogParameter = dialogParameter; },
                                       gameObject()->ActiveSelf());
        co_await hooks;
    }

    // The parameter of the current or last opening; none before the first opening.
    const std::shared_ptr<TDialogParameter>& DialogParameter() const noexcept { return _dialogParameter; }
    void SetDialogParameter(std::shared_ptr<TDialogParameter> value) { _dialogParameter = std::move(value); }

    // The result returned on cancel, and the one the close button publishes.
    virtual std::shared_ptr<TResult> CancelValue() const = 0;
    virtual std::shared_ptr<TResult> CloseValue() const = 0;

    // Ends the waiting opening with result; seen only by an opening that already waits.
    void SetResult(std::shared_ptr<TResult> result) { _resultSubject.OnNext(result); }

protected:
    DialogBase() = default;

    // The reaction to a result.
    virtual Engine::Task<> OnActionAsync(Engine::CancellationToken token, std::shared_ptr<TResult>) { return Checked(token); }

    Engine::Task<std::shared_ptr<TResult>> WaitResultAsync(Engine::CancellationToken token) {
        token.ThrowIfCancellationRequested();
        auto next = StreamExtensions::WaitOnNext(_resultSubject.AsObservable(), token);
        co_return co_await next;
    }

    Engine::Task<std::shared_ptr<TResult>> WaitCancelAsync(Engine::CancellationToken token) {
        token.ThrowIfCancellationRequested();
        auto next = WaitCancelRequestAsync(token);
        co_await next;
        co_return CancelValue();
    }

    const IDialogParameter* CurrentParameter() const override { return _dialogParameter.get(); }

private:
    struct Outcome {
        bool answered = false;
        std::shared_ptr<TResult> value;
    };
    // The first of a result and a cancel request (cancelled by the token); the other stops
    // listening at once. The race is held only by the two subscriptions, so a dialog that
    // goes away while an opening waits takes the race with it and leaves nothing behind.
    struct Race {
        Engine::TaskCompletionSource<Outcome> source;
        Engine::Disposable result;
        Engine::Disposable cancel;
        Engine::CancellationTokenRegistration registration;
        void End() {
            result.Dispose();
            cancel.Dispose();
            registration.Dispose();
        }
    };

    Engine::Task<Outcome> WaitFirstAsync(const Engine::CancellationToken& token) {
        auto race = std::make_shared<Race>();
        Engine::Task<Outcome> task = race->source.Task();
        std::weak_ptr<Race> weak = race;
        Engine::Ref<DialogBase> self(this);
        race->result = _resultSubject.Subscribe([race](const std::shared_ptr<TResult>& value) {
            auto keep = race;
            keep->End();
            keep->source.TrySetResult(Outcome{true, value});
        });
        race->cancel = CancelRequests().Subscribe([race, self](const Engine::Rx::Unit&) {
            auto keep = race;
            keep->End();
            keep->source.TrySetResult(Outcome{false, self ? self->CancelValue() : nullptr});
        });
        if (token.CanBeCanceled()) {
            race->registration = token.Register([weak, token] {
                if (auto keep = weak.lock()) {
                    keep->End();
                    keep->source.TrySetCanceled(token);
                }
            });
        }
        return task;
    }

protected:
    void PublishCloseValue() override { SetResult(CloseValue()); }

    void OnDestroy() override {
        _resultSubject.Dispose();
        DialogBaseCore::OnDestroy();
    }

private:
    std::shared_ptr<TDialogParameter> _dialogParameter;
    std::shared_ptr<TResult> _dialogResult;
    Engine::Rx::Subject<std::shared_ptr<TResult>> _resultSubject;
};

}  // namespace OrvantaGames::Core
