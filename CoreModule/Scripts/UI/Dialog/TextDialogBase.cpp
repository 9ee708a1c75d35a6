/*
 * Implements the set-up, open and close hooks of a dialog that shows a text. Set-up checks the
 * buttons the layout needs, awaits the base set-up, then switches the buttons and connects the
 * answers. A click ends the opening by passing a result to SetResult, while the open and close
 * hooks each await one animation.
 */
#include "CoreModule/Scripts/UI/Dialog/TextDialogBase.h"

#include <string>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Task;

Task<> TextDialogBase::OnSetupAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const bool yesNo = DialogParameter()->DialogType() == DialogButtonType::YesNo;
    // Tested before the base set-up and before any button changes. With both buttons missing, the
    // message names _yesButton.
    if (yesNo && (!_yesButton || !_noButton)) {
        throw Engine::InvalidOperationException("The dialog \"" + Name() + "\" has no " +
                                                (_yesButton ? "_noButton" : "_yesButton") + " for its yes-no layout.");
    }
    auto base = DialogBase::OnSetupAsync(token);
    co_await base;

    // Each opening writes all three states, so a dialog opened as YesNo and later with another
    // layout gets its close button back.
    Extensions::TryChangeActive(_yesButton, yesNo);
    Extensions::TryChangeActive(_noButton, yesNo);
    Extensions::TryChangeActive(CloseButton(), !yesNo);
    if (yesNo) {
        Engine::Ref<TextDialogBase> self(this);
        // The handler tests self first, so a click that outlives the dialog does nothing.
        EventDisposable().Add(_yesButton->OnClickAsObservable().Subscribe([self](const auto&) {
            if (self) self->SetResult(std::make_shared<TextDialogResult>(DialogResultType::Yes));
        }));
        EventDisposable().Add(_noButton->OnClickAsObservable().Subscribe([self](const auto&) {
            if (self) self->SetResult(std::make_shared<TextDialogResult>(DialogResultType::No));
        }));
    }
    if (_text) _text->SetText(DialogParameter()->DisplayText());
}

Task<> TextDialogBase::OpenInternalAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!_opneAnimation) throw Engine::InvalidOperationException("The dialog \"" + Name() + "\" has no _opneAnimation.");
    auto play = ObservableExtension::PlayAsync(_opneAnimation, token);
    co_await play;
}

Task<> TextDialogBase::CloseInternalAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!_closeAnimation) throw Engine::InvalidOperationException("The dialog \"" + Name() + "\" has no _closeAnimation.");
    auto play = ObservableExtension::PlayAsync(_closeAnimation, token);
    co_await play;
}

}  // namespace OrvantaGames::Core
