/*
 * Sets up a dialog whose buttons publish its result, and plays its open and close animations.
 * Set-up checks the buttons, lets the base wire its own, then shows the ones that suit the
 * parameter's layout.
 */
#include "CoreModule/Scripts/UI/Dialog/CommonDialogBase.h"

#include <string>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Task;

namespace {
// Takes a flag, not the reference, so it serves buttons of different types.
void RequireButton(bool present, const char* field, const Engine::Component& dialog) {
    if (!present) {
        throw Engine::InvalidOperationException("The dialog \"" + dialog.Name() + "\" has no " + field + ".");
    }
}
}  // namespace

Task<> CommonDialogBase::OnSetupAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // All three are checked before the base subscribes anything, even those the layout will hide.
    RequireButton(static_cast<bool>(CloseButton()), "_closeButton", *this);
    RequireButton(static_cast<bool>(_negativeButton), "_negativeButton", *this);
    RequireButton(static_cast<bool>(_positiveButton), "_positiveButton", *this);
    auto base = DialogBase::OnSetupAsync(token);
    co_await base;

    const bool answers = DialogParameter()->DialogType() != DialogButtonType::Note;
    Extensions::ChangeActive(CloseButton(), !answers);
    Extensions::ChangeActive(_negativeButton, answers);
    Extensions::ChangeActive(_positiveButton, answers);
    // A Note needs no more wiring: the base has already tied the close button to CloseValue.
    if (!answers) co_return;

    // The handlers test this reference on each click, so one that outlives the dialog does
    // nothing.
    Engine::Ref<CommonDialogBase> self(this);
    EventDisposable().Add(_negativeButton->OnClick().Subscribe([self](const auto&) {
        if (self) self->SetResult(std::make_shared<CommonDialogResult>(DialogResultType::No));
    }));
    EventDisposable().Add(_positiveButton->OnClick().Subscribe([self](const auto&) {
        if (self) self->SetResult(std::make_shared<CommonDialogResult>(DialogResultType::Yes));
    }));
}

Task<> CommonDialogBase::OpenInternalAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!_opneAnimation) throw Engine::InvalidOperationException("The dialog \"" + Name() + "\" has no _opneAnimation.");
    auto play = ObservableExtension::PlayAsync(_opneAnimation, token);
    co_await play;
}

Task<> CommonDialogBase::CloseInternalAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Checked only when closing, so a dialog without this animation still opens, and its close
    // fails after the close sound.
    if (!_closeAnimation) throw Engine::InvalidOperationException("The dialog \"" + Name() + "\" has no _closeAnimation.");
    auto play = ObservableExtension::PlayAsync(_closeAnimation, token);
    co_await play;
}

}  // namespace OrvantaGames::Core
