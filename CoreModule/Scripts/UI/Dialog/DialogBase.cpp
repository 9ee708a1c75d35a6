/*
 * Runs the untyped steps of a dialog's life: open, reaction, close, suspend and resume. Each step
 * takes an input block, then awaits its hooks in a fixed order. Button clicks are turned into
 * cancel requests or a close value, which the typed half waits for between the open hooks and the
 * reaction. The event scope holds the button subscriptions of an opening, while the cancel subject
 * lasts until the dialog is destroyed.
 */
#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Task;

namespace {
using HeldInputBlock = detail::HeldBlock<InputBlockManager::IInputBlock>;

// The line is passed in because __LINE__ used here would be the same for every block.
std::shared_ptr<InputBlockManager::IInputBlock> TakeBlock(const char* operation, int32_t line) {
    return InputBlockManager::Block(operation, __FILE__, line);
}
}  // namespace

bool DialogBaseCore::EnableCancel() const {
    // Before the first opening there is no parameter, and the answer is false.
    const IDialogParameter* parameter = CurrentParameter();
    return parameter && parameter->EnableCancel();
}

bool DialogBaseCore::DisplayBgImage() const {
    const IDialogParameter* parameter = CurrentParameter();
    return parameter && parameter->DisplayBgImage();
}

void DialogBaseCore::Cancel() {
    // The permission is read at each call, from the parameter held at that moment.
    if (EnableCancel()) _cancelSubject.OnNext(Engine::Rx::Unit{});
}

void DialogBaseCore::RunOwnBackAction() {
    if (auto manager = DialogManager::Instance(); manager && manager->IsDialogOpen(*this)) {
        manager->ExecuteBackAction(*this);
        return;
    }
    // Reached without a manager or when the dialog is not open there; Cancel still checks the
    // permission itself.
    Cancel();
}

Task<> DialogBaseCore::OnSetupAsync(CancellationToken token) {
    // This is no coroutine: a cancelled token comes back as a cancelled task, and the wiring is
    // done by the time the call returns.
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    Engine::Ref<DialogBaseCore> self(this);
    // Decided once per opening, so a parameter that forbids cancel leaves the button without a
    // handler.
    if (EnableCancel() && _cancelButton) {
        _eventDisposable.Add(_cancelButton->OnClickAsObservable().Subscribe([self](const Engine::Rx::Unit&) {
            if (self) self->RunOwnBackAction();
        }));
    }
    if (_closeButton) {
        _eventDisposable.Add(_closeButton->OnClickAsObservable().Subscribe([self](const Engine::Rx::Unit&) {
            if (self) self->PublishCloseValue();
        }));
    }
    return Task<>::CompletedTask();
}

Task<> DialogBaseCore::RunOpenHooksAsync(CancellationToken token, std::function<void()> storeParameter, bool show) {
    // Held only until the open hooks end. The wait for an answer runs without this block, and
    // RunReactionAsync takes a new one.
    HeldInputBlock block(TakeBlock("OpenAsync", __LINE__));
    // Must come before OnSetupAsync, which reads EnableCancel from the stored parameter.
    storeParameter();
    if (show) Extensions::ChangeActive(gameObject(), true);
    // Must precede OnSetupAsync, which adds its button handlers to this scope.
    _eventDisposable.Setup(Engine::Ref<Engine::Component>(this));
    {
        auto step = OnSetupAsync(token);
        co_await step;
    }
    {
        auto step = OnWillOpenAsync(token);
        co_await step;
    }
    // Played just before the opening animation, so a failing set-up or OnWillOpenAsync leaves it
    // silent.
    PlayOpenSe();
    {
        auto step = OpenInternalAsync(token);
        co_await step;
    }
    {
        auto step = OnDidOpenedAsync(token);
        co_await step;
    }
}

Task<> DialogBaseCore::RunReactionAsync(std::function<Task<>()> reaction) {
    HeldInputBlock block(TakeBlock("OpenAsync", __LINE__));
    // The hook is called only now, with the block already held, so even the part before its first
    // await is covered.
    auto step = reaction();
    co_await step;
}

Task<> DialogBaseCore::WaitCancelRequestAsync(CancellationToken token) {
    return StreamExtensions::WaitOnNext(_cancelSubject.AsObservable(), token);
}

Task<> DialogBaseCore::CloseAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(TakeBlock("CloseAsync", __LINE__));
    {
        auto step = OnWillCloseAsync(token);
        co_await step;
    }
    PlayCloseSe();
    {
        auto step = CloseInternalAsync(token);
        co_await step;
    }
    {
        auto step = OnDidClosedAsync(token);
        co_await step;
    }
    // Reached only when every step succeeded; a failed or cancelled close leaves the object
    // active.
    Extensions::ChangeActive(gameObject(), false);
}

Task<> DialogBaseCore::SuspendAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(TakeBlock("SuspendAsync", __LINE__));
    {
        auto step = OnWillSuspendAsync(token);
        co_await step;
    }
    {
        auto step = SuspendInternalAsync(token);
        co_await step;
    }
    {
        auto step = OnDidSuspendAsync(token);
        co_await step;
    }
    // Hidden last, so the suspend hooks still run on an active object. No sound is played here,
    // unlike on close.
    Extensions::ChangeActive(gameObject(), false);
}

Task<> DialogBaseCore::ResumeAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(TakeBlock("ResumeAsync", __LINE__));
    {
        auto step = OnWillResumeAsync(token);
        co_await step;
    }
    // Shown before ResumeInternalAsync, so that a resume animation plays on an active object;
    // OnWillResumeAsync still runs before this.
    Extensions::ChangeActive(gameObject(), true);
    {
        auto step = ResumeInternalAsync(token);
        co_await step;
    }
    {
        auto step = OnDidResumeAsync(token);
        co_await step;
    }
}

void DialogBaseCore::PlayOpenSe() {
    // Any negative index means no sound; 0 is a playable index.
    if (_openSeIndex < 0) return;
    if (auto sound = SoundSystem::Instance()) sound->PlaySe(_openSeIndex);
}

void DialogBaseCore::PlayCloseSe() {
    if (_closeSeIndex < 0) return;
    if (auto sound = SoundSystem::Instance()) sound->PlaySe(_closeSeIndex);
}

// The typed half disposes its result subject and then calls this, so an override further down must
// pass the call on.
void DialogBaseCore::OnDestroy() {
    _cancelSubject.Dispose();
    _eventDisposable.Dispose();
}

}  // namespace OrvantaGames::Core
