/*
 * Moves the animator in two ways: PlayAnimationAsync sets only the bool parameter and then waits a
 * configured time, while ResetAnimator also jumps straight to a named state.
 */
#include "Scripts/EscapeGame/ObjectControl/ObjectAnimatorController.h"

#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ObjectAnimatorController)

namespace OrvantaGames::Brimwald {

Engine::Task<> ObjectAnimatorController::PlayAnimationAsync(Engine::CancellationToken token, bool active) {
    token.ThrowIfCancellationRequested();
    if (_animator) _animator->SetBool(_boolKeyString, active);
    // The wait does not depend on the animator, so a caller waits just as long without one.
    if (_duration > 0.0f) co_await Engine::Delay(_duration, token);
}

void ObjectAnimatorController::ResetAnimator(bool value, bool activeAnimation) {
    if (!_animator) return;
    _animator->SetBool(_boolKeyString, value);
    _animator->Play(activeAnimation ? _boolEnableStateKeyString : _boolDisableStateKeyString);
}

}  // namespace OrvantaGames::Brimwald
