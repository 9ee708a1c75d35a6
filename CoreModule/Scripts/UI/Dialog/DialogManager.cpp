/*
 * Loads the dialog templates once, keeps an instance of each under its id, and runs opens, reopens
 * and closes as coroutines over one shared stack of Opening records. SetupAsync has to finish
 * first, because an id is found only after LoadDialogAsync has registered it. An open suspends the
 * current top, pushes its record, awaits the dialog's result, closes it and resumes the dialog
 * below. The stack can change during any co_await, so code after one looks its record up again
 * instead of relying on a position. RemoveOpening is the one place where a record leaves the
 * stack, and it undoes what ArmCancel and PickupFor set up for it.
 */
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/UI/Dialog/DialogSetting.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/AsyncOperationTask.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::DialogSetting)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::DialogManager)

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Ref;
using Engine::Task;
using Engine::UI::RectTransform;

namespace {
constexpr const char* SettingPath = "dat_dialog_setting";

// An exception_ptr can't be inspected directly, so the exception is thrown again and sorted by the
// handler that catches it. The pointer must not be null, which holds for the caller here because
// it tests the failure first.
bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Engine::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

// One dialog on the stack: the dialog, its back action and background subscription, and
// the callers that reopened it and wait for its close.
struct DialogManager::Opening {
    Ref<IDialog> dialog;
    // Copied at opening, so the background tap handler can carry the plain number instead of a
    // reference to this record.
    int32_t dialogId = -1;
    // An empty handle means that no back action is held.
    EscapeKeyManager::Handle backAction;
    // Cancel is enabled but no back-key stack exists to hold the action.
    bool localBackAction = false;
    Engine::Disposable cancelDisposable;
    // Set while CloseAsync runs and again once the opening is finished; a close that fails clears
    // it. ReopenCoreAsync reads it to avoid running hooks on a dialog that is already leaving.
    bool closing = false;
    Engine::Rx::Subject<std::shared_ptr<IDialogResult>> closed;
};

void DialogManager::AwakeInternal() {
    Extensions::TryChangeActive(_backgroundImage, false);
    // The query looks the manager up at each call and captures nothing, so it answers true when no
    // manager exists.
    EscapeKeyManager::SetDialogCancelQuery([] {
        auto manager = Instance();
        return !manager || manager->EnableCancel();
    });
}

void DialogManager::OnDestroyInternal() {
    EscapeKeyManager::SetDialogCancelQuery({});
    for (auto& opening : _currentDialogStack) opening->cancelDisposable.Dispose();
    _openDialogSubject.Dispose();
    _closeDialogSubject.Dispose();
}

// ---------------------------------------------------------------- set-up

Task<> DialogManager::SetupAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Both references are checked before anything is shown or loaded, so a failed check leaves the
    // scene as it was.
    if (!_dialogCanvas) throw Engine::InvalidOperationException("The dialog manager has no dialog canvas (_dialogCanvas).");
    if (!_dialogRoot) throw Engine::InvalidOperationException("The dialog manager has no dialog root (_dialogRoot).");
    Extensions::ChangeActive(gameObject(), true);
    _dialogCanvas->SetOverrideSorting(true);
    _dialogCanvas->SetSortingOrder(static_cast<int32_t>(CanvasOrder::Dialog));
    auto load = LoadDialogAsync(token);
    co_await load;
    Extensions::ChangeActive(_dialogCanvas, false);
}

Task<> DialogManager::LoadDialogAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto request = Engine::Resources::LoadAsync<Engine::Object>(SettingPath);
    auto load = Engine::ToTask(request, token);
    Ref<Engine::Object> asset = co_await load;
    if (!asset) throw Engine::InvalidOperationException(fmt::format("The dialog setting \"{}\" is missing.", SettingPath));
    auto setting = asset.As<DialogSetting>();
    if (!setting) {
        throw Engine::InvalidOperationException(fmt::format("The record \"{}\" is not a DialogSetting.", SettingPath));
    }
    const auto prefabs = setting->dialogPrefabs;
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        const Ref<Engine::GameObject>& prefab = prefabs[i];
        // Templates are handled one by one, so a failure at index 2 leaves the dialogs of indexes
        // 0 and 1 registered.
        if (!prefab) {
            throw Engine::InvalidOperationException(
                fmt::format("Dialog template {} of \"{}\" is missing.", i, SettingPath));
        }
        // The template is active only for the duration of the copy. It is switched off again
        // before the checks below, so a throw from them doesn't leave it showing.
        prefab->SetActive(true);
        Ref<Engine::GameObject> copy = Engine::Instantiate(prefab, _dialogRoot->transform(), false);
        prefab->SetActive(false);
        Ref<IDialog> dialog = copy->GetComponent<IDialog>();
        if (!dialog) {
            // The copy already hangs under the dialog root, so it is destroyed before the throw;
            // otherwise an unregistered object would stay there.
            Engine::DestroyImmediate(Ref<Engine::Object>(copy));
            throw Engine::InvalidOperationException(
                fmt::format("The dialog template \"{}\" has no dialog on its root.", prefab->Name()));
        }
        // Runs before the id is read, so an id that a dialog sets up in OnCreated is the one it is
        // registered under.
        dialog->OnCreated();
        const int32_t id = dialog->DialogId();
        // With ids 3, 5, 3 the third copy is destroyed and the error names key 3, while the first
        // two dialogs stay registered.
        if (_registeredDialogs.contains(id)) {
            Engine::DestroyImmediate(Ref<Engine::Object>(copy));
            throw Engine::ArgumentException(fmt::format("An item with the same key has already been added. Key: {}", id));
        }
        _registeredDialogs.emplace(id, dialog);
        Extensions::ChangeActive(dialog->Root(), false);
    }
}

// ---------------------------------------------------------------- queries

Ref<IDialog> DialogManager::RegisteredDialog(int32_t dialogId) const {
    auto it = _registeredDialogs.find(dialogId);
    return it == _registeredDialogs.end() ? Ref<IDialog>() : it->second;
}

std::vector<Ref<IDialog>> DialogManager::DialogStack() const {
    std::vector<Ref<IDialog>> out;
    for (auto& opening : _currentDialogStack) out.push_back(opening->dialog);
    return out;
}

bool DialogManager::EnableCancel() const {
    if (_currentDialogStack.empty()) return true;
    const auto& top = _currentDialogStack.back()->dialog;
    // An entry whose dialog reference is empty counts as cancellable, like an empty stack.
    return !top || top->EnableCancel();
}

std::shared_ptr<DialogManager::Opening> DialogManager::FindOpening(const IDialog& dialog) const {
    for (auto& opening : _currentDialogStack) {
        // Compares object identity, not the dialog id.
        if (opening->dialog.RawPointer() == &dialog) return opening;
    }
    return nullptr;
}

bool DialogManager::IsOnStack(const std::shared_ptr<Opening>& opening) const {
    // Compares the record, not the dialog. A dialog that was closed and opened again has a new
    // record, so a coroutine still holding the old one gets false here.
    return std::find(_currentDialogStack.begin(), _currentDialogStack.end(), opening) != _currentDialogStack.end();
}

Ref<Engine::GameObject> DialogManager::RootOf(const Opening& opening) {
    return opening.dialog ? opening.dialog->Root() : Ref<Engine::GameObject>();
}

void DialogManager::ThrowWrongTypes(int32_t dialogId) {
    throw Engine::InvalidOperationException(
        fmt::format("The dialog registered under id {} does not take this parameter and result type.", dialogId));
}

// ---------------------------------------------------------------- opening

Task<std::shared_ptr<IDialogResult>> DialogManager::OpenCoreAsync(CancellationToken token, Ref<IDialog> dialog,
                                                                   bool enableCancel, bool displayBgImage,
                                                                   Ref<RectTransform> pickupTransform, OpenFunc open,
                                                                   ReopenFunc reopen) {
    // A dialog has at most one place on the stack, so a second open joins the existing record and
    // leaves the open function unused.
    if (auto existing = FindOpening(*dialog)) {
        auto again = ReopenCoreAsync(token, existing, enableCancel, pickupTransform, std::move(reopen));
        co_return co_await again;
    }

    auto opening = std::make_shared<Opening>();
    opening->dialog = dialog;
    opening->dialogId = dialog->DialogId();
    Extensions::TryChangeActive(_dialogCanvas, true);
    Extensions::ChangeActive(dialog->Root(), true);

    if (!_currentDialogStack.empty()) {
        std::exception_ptr suspendFailure;
        try {
            // The new record isn't pushed yet, so back() is still the dialog that is about to be
            // covered.
            auto suspend = _currentDialogStack.back()->dialog->SuspendAsync(token);
            co_await suspend;
        } catch (...) {
            suspendFailure = std::current_exception();
        }
        if (suspendFailure) {
            // Nothing has been pushed or armed at this point, so hiding the root is enough to undo
            // the opening. The canvas goes only if the stack became empty during the await.
            Extensions::TryChangeActive(dialog->Root(), false);
            HideCanvasWhenEmpty();
            std::rethrow_exception(suspendFailure);
        }
    }

    // The push comes before ArmCancel, which searches the stack for this record to put the back
    // actions in order.
    _currentDialogStack.push_back(opening);
    ArmCancel(opening, enableCancel);
    if (displayBgImage) Extensions::TryChangeActive(_backgroundImage, true);
    if (pickupTransform) PickupFor(*dialog, pickupTransform);
    // Subscribers are told before the dialog's own open hooks run, when the dialog is already on
    // the stack.
    _openDialogSubject.OnNext(dialog);
    dialog->Root()->GetTransform().SetAsLastSibling();

    std::shared_ptr<IDialogResult> result;
    bool wasTop = false;
    std::exception_ptr failure;
    try {
        auto run = open(token);
        result = co_await run;
        // A token cancelled just as the result arrives still counts as a cancellation: the result
        // is dropped and the failure branch below does the closing.
        token.ThrowIfCancellationRequested();
        auto close = CloseOpeningAsync(token, opening, result);
        wasTop = co_await close;
    } catch (...) {
        failure = std::current_exception();
    }

    if (failure) {
        // The record may have been closed by another call while this one was waiting; then there
        // is nothing left to undo and only the exception goes on.
        if (IsOnStack(opening)) {
            if (IsCancellation(failure)) {
                // Not awaited, so the caller gets its cancellation at once while the close plays
                // on by itself.
                CloseAfterCancelAsync(opening).Forget();
            } else {
                // After any other failure the dialog's CloseAsync is not called: the record is
                // removed directly, callers waiting on it get a null result, and nothing is sent
                // on _closeDialogSubject.
                const bool top = RemoveOpening(opening);
                Extensions::TryChangeActive(RootOf(*opening), false);
                FinishOpening(opening, nullptr);
                HideCanvasWhenEmpty();
                if (top) ResumeTopForgotten();
            }
        }
        std::rethrow_exception(failure);
    }

    // Only the removal of the top uncovers a dialog. With A, B, C on the stack, closing B leaves C
    // in front and A suspended.
    if (wasTop && !_currentDialogStack.empty()) {
        auto resume = _currentDialogStack.back()->dialog->ResumeAsync(token);
        co_await resume;
    }
    co_return result;
}

Task<std::shared_ptr<IDialogResult>> DialogManager::ReopenCoreAsync(CancellationToken token, std::shared_ptr<Opening> opening,
                                                                     bool enableCancel, Ref<RectTransform> pickupTransform,
                                                                     ReopenFunc reopen) {
    // The wait is set up before the hooks run, because a subject doesn't replay: a close that
    // happens during the hooks would otherwise be missed and this caller would wait on.
    Task<std::shared_ptr<IDialogResult>> closed = StreamExtensions::WaitOnNext(opening->closed.AsObservable(), token);
    // If the close is already under way, the new parameter is not applied and the caller just
    // receives the result of that close.
    if (!opening->closing) {
        std::exception_ptr failure;
        try {
            auto hooks = reopen(token);
            co_await hooks;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // The caller gets the hook's exception instead, so nobody will await this task any
            // more.
            closed.Forget();
            std::rethrow_exception(failure);
        }
        // The hooks may have taken long enough for the dialog to close. Arming it then would leave
        // a back action for a dialog that is no longer on the stack.
        if (IsOnStack(opening) && !opening->closing) {
            ArmCancel(opening, enableCancel);
            UpdateBackgroundImage();
            if (pickupTransform) PickupFor(*opening->dialog, pickupTransform);
            _openDialogSubject.OnNext(opening->dialog);
        }
    }
    co_return co_await closed;
}

EscapeKeyManager::Handle DialogManager::PushBackAction(EscapeKeyManager& keys, Ref<IDialog> dialog) {
    return keys.PushEscapeAction([dialog] {
        // The action can run long after it was pushed, so the dialog reference is tested at that
        // moment.
        if (dialog) dialog->Cancel();
    });
}

void DialogManager::ArmCancel(const std::shared_ptr<Opening>& opening, bool enableCancel) {
    auto keys = EscapeKeyManager::Instance();
    if (!enableCancel) {
        if (opening->backAction && keys) keys->Remove(opening->backAction);
        opening->backAction = {};
        opening->localBackAction = false;
        opening->cancelDisposable.Dispose();
        opening->cancelDisposable = {};
        return;
    }
    // A handle alone doesn't count as armed: its action may have left the back-key stack already,
    // and then a reopened dialog needs a new one.
    const bool armed = opening->localBackAction || (opening->backAction && keys && keys->Contains(opening->backAction));
    if (!armed) {
        if (keys) {
            opening->backAction = PushBackAction(*keys, opening->dialog);
            // A dialog below the top that takes a back action again: the dialogs above it push
            // theirs anew, so the back key still reaches the top dialog first.
            auto it = std::find(_currentDialogStack.begin(), _currentDialogStack.end(), opening);
            if (it != _currentDialogStack.end()) {
                // Suppose A, B, C are open and the back actions are b, c when A is armed again.
                // The push gives b, c, a; moving b gives c, a, b; moving c gives a, b, c, so C is
                // reached first again. Dialogs whose action has already been used are not given a
                // new one.
                for (++it; it != _currentDialogStack.end(); ++it) {
                    auto& above = *it;
                    if (above->backAction && keys->Remove(above->backAction)) {
                        above->backAction = PushBackAction(*keys, above->dialog);
                    }
                }
            }
        } else {
            opening->localBackAction = true;
        }
    }
    // An existing subscription is kept, so arming again doesn't make one tap count twice.
    if (!opening->cancelDisposable && _backgroundButton) {
        Ref<DialogManager> self(this);
        const int32_t id = opening->dialogId;
        // The lambda holds the id and not the opening. The opening owns this subscription, so
        // capturing it would make the two keep each other alive.
        opening->cancelDisposable = _backgroundButton->OnClickAsObservable().Subscribe([self, id](const auto&) {
            if (self) self->OnBackgroundTap(id);
        });
    }
}

// Each armed opening listens to the same button, so one tap arrives here once per opening. With
// ids 4 and 7 open and 7 on top, the call with 4 does nothing and the call with 7 cancels.
void DialogManager::OnBackgroundTap(int32_t openedId) {
    if (_currentDialogStack.empty()) return;
    const auto& top = _currentDialogStack.back();
    if (top->dialog && top->dialog->DialogId() == openedId) ExecuteBackAction(*top->dialog);
}

void DialogManager::CancelDialog(int32_t dialogId) {
    if (_currentDialogStack.empty()) return;
    const auto& top = _currentDialogStack.back();
    if (top->dialog && top->dialog->EnableCancel() && top->dialog->DialogId() == dialogId) ExecuteBackAction(*top->dialog);
}

bool DialogManager::IsDialogOpen(const IDialog& dialog) const { return static_cast<bool>(FindOpening(dialog)); }

bool DialogManager::ExecuteBackAction(const IDialog& dialog) {
    auto opening = FindOpening(dialog);
    if (!opening || !opening->dialog) return false;
    // The action is used up before Cancel is called, so a second request during the close returns
    // false and the dialog is cancelled once.
    if (opening->localBackAction) {
        opening->localBackAction = false;
    } else {
        auto keys = EscapeKeyManager::Instance();
        if (!opening->backAction || !keys || !keys->Remove(opening->backAction)) return false;
        opening->backAction = {};
    }
    opening->dialog->Cancel();
    return true;
}

// ---------------------------------------------------------------- closing

Task<> DialogManager::CloseDialogAsync(CancellationToken token, Ref<IDialog> currentDialog, Engine::Disposable cancelDisposable,
                                       std::shared_ptr<IDialogResult> dialogResult) {
    token.ThrowIfCancellationRequested();
    if (!currentDialog) co_return;
    auto opening = FindOpening(*currentDialog);
    // A dialog without a record has no stack entry, back action or waiting callers, so it is
    // closed and hidden without publishing a result.
    if (!opening) {
        auto close = currentDialog->CloseAsync(token);
        co_await close;
        Extensions::TryChangeActive(currentDialog->Root(), false);
        cancelDisposable.Dispose();
        co_return;
    }
    auto close = CloseOpeningAsync(token, opening, dialogResult);
    co_await close;
    cancelDisposable.Dispose();
}

Task<bool> DialogManager::CloseOpeningAsync(CancellationToken token, std::shared_ptr<Opening> opening,
                                            std::shared_ptr<IDialogResult> dialogResult) {
    token.ThrowIfCancellationRequested();
    // Set before the first await, so a reopen that arrives during the closing animation waits for
    // this close.
    opening->closing = true;
    std::exception_ptr failure;
    try {
        auto close = opening->dialog->CloseAsync(token);
        co_await close;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The record is still on the stack after a failed close, so the flag is cleared to let it
        // be reopened or closed again.
        opening->closing = false;
        std::rethrow_exception(failure);
    }
    Extensions::TryChangeActive(RootOf(*opening), false);
    // The record leaves the stack before the result is published, so subscribers that query the
    // manager no longer see this dialog. The canvas check comes last: if a subscriber has pushed
    // another dialog by then, the canvas stays on.
    const bool wasTop = RemoveOpening(opening);
    _closeDialogSubject.OnNext(dialogResult);
    FinishOpening(opening, dialogResult);
    HideCanvasWhenEmpty();
    co_return wasTop;
}

Task<> DialogManager::CloseAfterCancelAsync(std::shared_ptr<Opening> opening) {
    // The caller's token is already cancelled and would make CloseOpeningAsync throw on entry, so
    // the close runs without one. It publishes a null result.
    auto close = CloseOpeningAsync(CancellationToken::None(), opening, nullptr);
    const bool wasTop = co_await close;
    if (wasTop && !_currentDialogStack.empty()) {
        auto resume = _currentDialogStack.back()->dialog->ResumeAsync(CancellationToken::None());
        co_await resume;
    }
}

bool DialogManager::RemoveOpening(const std::shared_ptr<Opening>& opening) {
    auto it = std::find(_currentDialogStack.begin(), _currentDialogStack.end(), opening);
    // A record that has already left the stack is left alone, so a repeated call neither touches
    // back actions nor reports a top.
    if (it == _currentDialogStack.end()) return false;
    // Worked out before the erase, which invalidates the iterator.
    const bool wasTop = std::next(it) == _currentDialogStack.end();
    _currentDialogStack.erase(it);
    if (opening->backAction) {
        // Removal goes by handle, so the actions of other dialogs keep their order.
        if (auto keys = EscapeKeyManager::Instance()) keys->Remove(opening->backAction);
    }
    opening->backAction = {};
    opening->localBackAction = false;
    opening->cancelDisposable.Dispose();
    opening->cancelDisposable = {};
    RestorePickups(opening->dialog.RawPointer());
    // Has to follow the erase, or the leaving dialog would still count as wanting the background.
    UpdateBackgroundImage();
    return wasTop;
}

void DialogManager::FinishOpening(const std::shared_ptr<Opening>& opening, const std::shared_ptr<IDialogResult>& result) {
    // The failure path in OpenCoreAsync arrives here without passing through CloseOpeningAsync, so
    // the flag is set here as well. It precedes the notification, so callers woken by it find the
    // record marked as closing.
    opening->closing = true;
    opening->closed.OnNext(result);
}

void DialogManager::ResumeTopForgotten() {
    if (_currentDialogStack.empty()) return;
    // Not awaited, so the failed opening can pass its exception on without waiting for the resume.
    _currentDialogStack.back()->dialog->ResumeAsync(CancellationToken::None()).Forget();
}

void DialogManager::UpdateBackgroundImage() {
    // The whole stack is asked, not just the top: a suspended dialog that wants the background
    // keeps it shown under a top dialog that doesn't.
    const bool wanted = std::any_of(_currentDialogStack.begin(), _currentDialogStack.end(),
                                    [](const auto& opening) { return opening->dialog && opening->dialog->DisplayBgImage(); });
    Extensions::TryChangeActive(_backgroundImage, wanted);
}

void DialogManager::HideCanvasWhenEmpty() {
    if (_currentDialogStack.empty()) Extensions::TryChangeActive(_dialogCanvas, false);
}

// ---------------------------------------------------------------- pickup

bool DialogManager::Pickup(const Ref<RectTransform>& rectTransform) {
    if (_currentDialogStack.empty() || !_currentDialogStack.back()->dialog) return false;
    return PickupFor(*_currentDialogStack.back()->dialog, rectTransform);
}

bool DialogManager::PickupFor(const IDialog& dialog, const Ref<RectTransform>& rectTransform) {
    if (!rectTransform || !_dialogCanvas) return false;
    // Creates an empty list the first time an element is lifted for this dialog.
    auto& list = _pickUpCaches[&dialog];
    for (const auto& cache : list) {
        // A second entry would record the canvas as the former parent, and the element's real
        // place would be lost.
        if (cache.pickupTarget == rectTransform) return false;
    }
    // Parent and index are read before SetParent changes them.
    list.push_back(PickUpCache{rectTransform->Parent(), rectTransform, rectTransform->GetSiblingIndex()});
    rectTransform->SetParent(_dialogCanvas->transform(), true);
    return true;
}

void DialogManager::RestorePickups(const IDialog* dialog) {
    auto it = _pickUpCaches.find(dialog);
    if (it == _pickUpCaches.end()) return;
    // Latest first, so that elements lifted from one parent get their former order back.
    for (auto cache = it->second.rbegin(); cache != it->second.rend(); ++cache) {
        // An element that no longer exists is skipped and the rest are still put back.
        if (!cache->pickupTarget) continue;
        cache->pickupTarget->SetParent(cache->beforeParent, true);
        // The index counts among the children of the current parent, so it is set after the
        // parent.
        cache->pickupTarget->SetSiblingIndex(cache->beforeSiblingIndex);
    }
    it->second.clear();
}

// ---------------------------------------------------------------- templates and caches

void DialogManager::SetupTemplateCore(Ref<CommonDialogBase> dialog, int32_t cacheCount) {
    if (!dialog || !_dialogRoot) return;
    // The key comes from the object itself, not from the type the caller named. FirstHiddenCopy
    // looks up the exact type, so asking for a base class doesn't find copies of a derived one.
    const std::type_index key(typeid(*dialog.Get()));
    // The first template of a type stays: a later call for that type changes nothing, even with
    // another cacheCount.
    if (_dialogTemplates.contains(key)) return;
    _dialogTemplates.emplace(key, dialog);
    Extensions::ChangeActive(dialog->gameObject(), true);
    std::vector<Ref<CommonDialogBase>> copies;
    // A negative count is raised to 0 first, because -1 cast to size_t would ask for an enormous
    // reserve. The loop below then makes no copies.
    copies.reserve(static_cast<std::size_t>(std::max(cacheCount, 0)));
    for (int32_t i = 0; i < cacheCount; ++i) {
        auto copy = Engine::Instantiate(dialog, _dialogRoot->transform(), false);
        // Being hidden is what marks a copy as free for FirstHiddenCopy.
        Extensions::ChangeActive(copy->gameObject(), false);
        copies.push_back(copy);
    }
    Extensions::ChangeActive(dialog->gameObject(), false);
    _dialogCaches[key] = std::move(copies);
}

Ref<CommonDialogBase> DialogManager::FirstHiddenCopy(std::type_index type) const {
    auto it = _dialogCaches.find(type);
    if (it == _dialogCaches.end()) return {};
    for (const auto& copy : it->second) {
        // The copy is returned without being marked. It counts as in use only once it is active,
        // so the caller has to show it before another call can give a different one.
        if (copy && !copy->gameObject()->ActiveSelf()) return copy;
    }
    return {};
}

void DialogManager::RemoveCachesCore(std::type_index type) {
    // Only the map entries are dropped; no object is destroyed here. With the key gone,
    // SetupTemplateCore accepts a template of this type again.
    _dialogTemplates.erase(type);
    _dialogCaches.erase(type);
}

}  // namespace OrvantaGames::Core
