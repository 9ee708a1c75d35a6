/*
 * Plays or resets a dialog animation that may be absent, so the dialogs need no check of their
 * own.
 */
#include "Scripts/EscapeGame/UI/Dialog/DialogAnimation.h"

#include "CoreModule/Scripts/Extensions/ObservableExtension.h"

namespace OrvantaGames::Brimwald {

Engine::Task<> PlayDialogAnimationAsync(Engine::Ref<Core::Tween::TweenAnimator> animation, Engine::CancellationToken token) {
    // Checked before the animation, so a cancelled token fails even when there is nothing to play.
    token.ThrowIfCancellationRequested();
    if (!animation) co_return;
    auto play = Core::ObservableExtension::PlayAsync(animation, token);
    co_await play;
}

void ResetDialogAnimation(const Engine::Ref<Core::Tween::TweenAnimator>& animation) {
    if (animation) animation->ResetAll(false);
}

}  // namespace OrvantaGames::Brimwald
