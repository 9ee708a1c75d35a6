#pragma once

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// The open and close animations of the game's dialogs: played forward, once, from the start;
// the task ends when the animation stops and cancelling the token stops it. A cancelled
// token fails at once; a dialog without the animation completes at once.
Engine::Task<> PlayDialogAnimationAsync(Engine::Ref<Core::Tween::TweenAnimator> animation, Engine::CancellationToken token);
// Puts an animation in its start state, forward; nothing without one.
void ResetDialogAnimation(const Engine::Ref<Core::Tween::TweenAnimator>& animation);

}  // namespace OrvantaGames::Brimwald
