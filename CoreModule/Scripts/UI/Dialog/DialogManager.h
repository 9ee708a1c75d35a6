#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogBase.h"
#include "CoreModule/Scripts/UI/Dialog/IDialog.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// The single owner of every dialog. At set-up it makes one instance of each template of
// "dat_dialog_setting" under the dialog root and registers it under its dialog id; a dialog
// is then opened only by id. Open dialogs form a stack: the top one is in front, every one
// below it is suspended (hidden) and is resumed when the one above it closes.
//
// Each opening that enables cancel pushes one back action (the dialog's Cancel) and, with a
// background button, listens to background taps; its close takes off that action by its
// handle and removes that dialog's stack entry, wherever they stand, so closing a lower
// dialog leaves the top one and its action alone. The background image is shown while any
// dialog on the stack asks for it; the dialog canvas while any dialog is being opened or is
// open.
//
// Opening a dialog that is already on the stack pushes nothing: the dialog takes the new
// parameter and runs its set-up and open hooks again where it stands, its back action and
// the background follow the new parameter, and every caller waiting on it gets the result
// of its one close (a caller whose token is cancelled ends only its own wait).
//
// When an opening fails (a hook throws) or its token is cancelled, its entry and back action
// leave the stack (a cancelled opening plays the close with no token first), and the dialog
// then on top is resumed when the removed one was the top.
//
// Main thread only; openings that overlap are not serialised.
class DialogManager final : public SceneRelatedBehaviour<DialogManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.DialogManager")

public:
    // One element lifted above the dialogs: where it came from, to put it back.
    struct PickUpCache {
        Engine::Ref<Engine::Transform> beforeParent;
        Engine::Ref<Engine::UI::RectTransform> pickupTarget;
        int32_t beforeSiblingIndex = 0;
    };

    DialogManager() = default;

    static void DescribeFields(Engine::FieldTable<DialogManager>& t) {
        t.Field("_backgroundImage", &DialogManager::_backgroundImage);
        t.Field("_backgroundButton", &DialogManager::_backgroundButton);
        t.Field("_dialogRoot", &DialogManager::_dialogRoot);
        t.Field("_dialogCanvas", &DialogManager::_dialogCanvas);
    }

    // Shows the manager, puts the dialog canvas at its sorting order, registers the dialogs
    // (LoadDialogAsync) and hides the canvas.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Registers one instance per template of "dat_dialog_setting", in array order. Fails with
    // InvalidOperationException naming the record when it is missing or of another type, or
    // naming the template when one is missing or has no dialog on its root, and with
    // ArgumentException when two dialogs share an id (the ones made before stay registered).
    Engine::Task<> LoadDialogAsync(Engine::CancellationToken token);

    // Opens the dialog registered under dialogId with param and gives its result once it has
    // closed. An unregistered id gives none at once and changes nothing. The registered dialog
    // must be a dialog over exactly TA and TB (InvalidOperationException otherwise, before
    // anything changes); param must be set (ArgumentNullException). pickupTransform, when
    // set, is lifted above the dialogs until this dialog closes.
    template <class TA, class TB>
    Engine::Task<std::shared_ptr<TB>> OpenDialogAsync(Engine::CancellationToken token, int32_t dialogId,
                                                      std::shared_ptr<TA> param,
                                                      Engine::Ref<Engine::UI::RectTransform> pickupTransform = {});

    // Runs the top dialog's own back action when the top dialog has this id and allows cancel.
    void CancelDialog(int32_t dialogId);
    // Runs the dialog's own back action when the dialog is open and its action is still on
    // the back-key stack (which the action leaves first): the dialog cancels. False otherwise.
    bool ExecuteBackAction(const IDialog& dialog);
    // The dialog is on the stack (on top or suspended).
    bool IsDialogOpen(const IDialog& dialog) const;

    // At least one dialog is on the stack.
    bool IsOpen() const noexcept { return !_currentDialogStack.empty(); }
    // True with no dialog open, else the top dialog's EnableCancel.
    bool EnableCancel() const;

    Engine::Rx::Observable<Engine::Ref<IDialog>> OpenDialogAsObservable() const { return _openDialogSubject.AsObservable(); }
    // A closed dialog's result (none when it was closed through its token), after it left the
    // stack and before the dialog below is resumed.
    Engine::Rx::Observable<std::shared_ptr<IDialogResult>> CloseDialogAsObservable() const {
        return _closeDialogSubject.AsObservable();
    }

    // Lifts the element above the dialogs for the top dialog, keeping its world position; it
    // goes back to its former parent and sibling index (clamped) when that dialog closes.
    // False with no dialog open or when the element is already lifted for it.
    bool Pickup(const Engine::Ref<Engine::UI::RectTransform>& rectTransform);

    // The close step: the dialog's CloseAsync, then it is hidden, leaves the stack with its
    // back action, cancelDisposable is disposed, its lifted elements go back, the background
    // follows the remaining dialogs, dialogResult is published and, with the stack empty, the
    // canvas is hidden. A dialog that is not open is only closed and hidden.
    Engine::Task<> CloseDialogAsync(Engine::CancellationToken token, Engine::Ref<IDialog> currentDialog,
                                    Engine::Disposable cancelDisposable, std::shared_ptr<IDialogResult> dialogResult);

    // The registered dialog of an id, or none.
    Engine::Ref<IDialog> RegisteredDialog(int32_t dialogId) const;
    // The open dialogs, bottom first.
    std::vector<Engine::Ref<IDialog>> DialogStack() const;

    // Template and cache operations for common dialogs: a template per dialog type with
    // copies made in advance, handed out while hidden.
    template <class T>
    void SetupDialogTemplate(Engine::Ref<T> dialog, int32_t cacheCount) {
        SetupTemplateCore(Engine::Ref<CommonDialogBase>(dialog), cacheCount);
    }
    // The first hidden copy for T, or none (no template, no copies, all in use).
    template <class T>
    Engine::Ref<T> CreateCommonDialogAsync() {
        return FirstHiddenCopy(std::type_index(typeid(T))).template As<T>();
    }
    template <class T>
    void RemoveCaches() {
        RemoveCachesCore(std::type_index(typeid(T)));
    }

protected:
    void AwakeInternal() override;
    void OnDestroyInternal() override;

private:
    struct Opening;
    using OpenFunc = std::function<Engine::Task<std::shared_ptr<IDialogResult>>(Engine::CancellationToken)>;
    using ReopenFunc = std::function<Engine::Task<>(Engine::CancellationToken)>;

    template <class TA, class TB>
    static Engine::Task<std::shared_ptr<IDialogResult>> OpenTypedAsync(Engine::Ref<IDialogT<TA, TB>> dialog,
                                                                       Engine::CancellationToken token,
                                                                       std::shared_ptr<TA> param) {
        auto opening = dialog->OpenAsync(token, param);
        co_return co_await opening;
    }

    Engine::Task<std::shared_ptr<IDialogResult>> OpenCoreAsync(Engine::CancellationToken token, Engine::Ref<IDialog> dialog,
                                                               bool enableCancel, bool displayBgImage,
                                                               Engine::Ref<Engine::UI::RectTransform> pickupTransform,
                                                               OpenFunc open, ReopenFunc reopen);
    Engine::Task<std::shared_ptr<IDialogResult>> ReopenCoreAsync(Engine::CancellationToken token,
                                                                 std::shared_ptr<Opening> opening, bool enableCancel,
                                                                 Engine::Ref<Engine::UI::RectTransform> pickupTransform,
                                                                 ReopenFunc reopen);
    // Gives whether the opening was the top when it left the stack.
    Engine::Task<bool> CloseOpeningAsync(Engine::CancellationToken token, std::shared_ptr<Opening> opening,
                                         std::shared_ptr<IDialogResult> dialogResult);
    Engine::Task<> CloseAfterCancelAsync(std::shared_ptr<Opening> opening);
    // Takes the opening off the stack with its back action, background subscription and
    // lifted elements; gives whether it was the top (false when it was not on the stack).
    bool RemoveOpening(const std::shared_ptr<Opening>& opening);
    // Tells the callers waiting on the opening the result of its close.
    void FinishOpening(const std::shared_ptr<Opening>& opening, const std::shared_ptr<IDialogResult>& result);
    void ResumeTopForgotten();
    // Gives the opening a back action and background subscription when enableCancel is set,
    // takes them away otherwise.
    void ArmCancel(const std::shared_ptr<Opening>& opening, bool enableCancel);
    static EscapeKeyManager::Handle PushBackAction(EscapeKeyManager& keys, Engine::Ref<IDialog> dialog);
    void OnBackgroundTap(int32_t openedId);
    bool PickupFor(const IDialog& dialog, const Engine::Ref<Engine::UI::RectTransform>& rectTransform);
    // Puts the elements lifted for the dialog back (the pointer is an identity only).
    void RestorePickups(const IDialog* dialog);
    bool IsOnStack(const std::shared_ptr<Opening>& opening) const;
    static Engine::Ref<Engine::GameObject> RootOf(const Opening& opening);
    void UpdateBackgroundImage();
    void HideCanvasWhenEmpty();
    std::shared_ptr<Opening> FindOpening(const IDialog& dialog) const;
    [[noreturn]] static void ThrowWrongTypes(int32_t dialogId);

    void SetupTemplateCore(Engine::Ref<CommonDialogBase> dialog, int32_t cacheCount);
    Engine::Ref<CommonDialogBase> FirstHiddenCopy(std::type_index type) const;
    void RemoveCachesCore(std::type_index type);

    Engine::Ref<Engine::UI::Image> _backgroundImage;
    Engine::Ref<OrvantaButton> _backgroundButton;
    std::map<const IDialog*, std::vector<PickUpCache>> _pickUpCaches;
    Engine::Ref<Engine::UI::RectTransform> _dialogRoot;
    Engine::Ref<Engine::UI::Canvas> _dialogCanvas;
    std::vector<std::shared_ptr<Opening>> _currentDialogStack;  // top = back
    std::map<int32_t, Engine::Ref<IDialog>> _registeredDialogs;
    Engine::Rx::Subject<Engine::Ref<IDialog>> _openDialogSubject;
    Engine::Rx::Subject<std::shared_ptr<IDialogResult>> _closeDialogSubject;
    std::map<std::type_index, Engine::Ref<CommonDialogBase>> _dialogTemplates;
    std::map<std::type_index, std::vector<Engine::Ref<CommonDialogBase>>> _dialogCaches;
};

template <class TA, class TB>
Engine::Task<std::shared_ptr<TB>> DialogManager::OpenDialogAsync(Engine::CancellationToken token, int32_t dialogId,
                                                                 std::shared_ptr<TA> param,
                                                                 Engine::Ref<Engine::UI::RectTransform> pickupTransform) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<IDialog> dialog = RegisteredDialog(dialogId);
    if (!dialog) co_return nullptr;
    auto typed = dialog.template As<IDialogT<TA, TB>>();
    if (!typed) ThrowWrongTypes(dialogId);
    if (!param) throw Engine::ArgumentNullException("param");
    // The operand of each co_await is a named task: g++ 12 destroys the temporaries of a
    // co_await expression twice.
    OpenFunc open = [typed, param](Engine::CancellationToken t) { return OpenTypedAsync<TA, TB>(typed, t, param); };
    ReopenFunc reopen = [typed, param](Engine::CancellationToken t) { return typed->ReopenAsync(t, param); };
    auto opening = OpenCoreAsync(token, dialog, param->EnableCancel(), param->DisplayBgImage(), pickupTransform,
                                 std::move(open), std::move(reopen));
    std::shared_ptr<IDialogResult> result = co_await opening;
    co_return std::dynamic_pointer_cast<TB>(result);
}

}  // namespace OrvantaGames::Core
