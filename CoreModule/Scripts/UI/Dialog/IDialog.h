#pragma once

#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/UI/Dialog/IDialogParameter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The untyped face of a dialog: what the dialog manager keeps of every registered dialog.
// Only the manager calls the close, suspend and resume steps.
class IDialog {
public:
    virtual ~IDialog() = default;

    // The registration id.
    virtual int32_t DialogId() const = 0;
    // The dialog's scene object.
    virtual Engine::Ref<Engine::GameObject> Root() const = 0;
    virtual Engine::Task<> CloseAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> SuspendAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> ResumeAsync(Engine::CancellationToken token) = 0;
    // Asks the waiting opening to end with the cancel value; ignored unless the current
    // parameter enables cancel.
    virtual void Cancel() = 0;
    // The current (or last) opening's permissions; false before the first opening.
    virtual bool EnableCancel() const = 0;
    virtual bool DisplayBgImage() const = 0;
    // Called once by the manager right after the dialog has been created.
    virtual void OnCreated() = 0;
};

// The typed face of a dialog over its parameter and result records (the "T" stands for
// typed): the manager opens a dialog through it. The untyped face is a virtual base, so a
// dialog that implements both has one IDialog.
template <class TDialogParameter, class TResult>
class IDialogT : public virtual IDialog {
public:
    // One opening: completes with the result or the cancel value; it does not close the dialog.
    virtual Engine::Task<std::shared_ptr<TResult>> OpenAsync(Engine::CancellationToken token,
                                                             std::shared_ptr<TDialogParameter> dialogParameter) = 0;
    // While an opening is on: takes the new parameter and runs the set-up and open hooks again
    // with it (the opening's event scope is renewed once); the opening's wait goes on.
    virtual Engine::Task<> ReopenAsync(Engine::CancellationToken token,
                                       std::shared_ptr<TDialogParameter> dialogParameter) = 0;
};

}  // namespace OrvantaGames::Core
