/*
 * Keeps two numbers apart: a tap publishes the slot's fixed _arrangeIndex, whatever index it is
 * handed, while the current index picks the visible target on waking and in SetForceIndex. The
 * lift animation touches neither.
 */
#include "Scripts/EscapeGame/ObjectControl/ChangeObjectController.h"

#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ChangeObjectController)

namespace OrvantaGames::Brimwald {

bool ChangeObjectController::OnTapInternal(int32_t index) {
    const bool result = ObjectController::OnTapInternal(index);
    if (result) _onTapSubject.OnNext(_arrangeIndex);
    return result;
}

void ChangeObjectController::SetForceIndex(int32_t index) {
    ObjectController::SetForceIndex(index);
    ShowOnlyTarget(index);
}

void ChangeObjectController::OnAwakeInternal() { ShowOnlyTarget(CurrentIndex().Value()); }

Engine::Task<> ChangeObjectController::PlayLiftAsync(Engine::CancellationToken token, bool up, bool immediate) {
    token.ThrowIfCancellationRequested();
    if (immediate) {
        ResetAnimation(up);
        co_return;
    }
    // The last argument asks for reverse play, hence the negation: up = true passes false and
    // plays forward.
    co_await Core::ObservableExtension::PlayAsync(_liftAnimator, token, !up);
}

void ChangeObjectController::ResetAnimation(bool up) {
    if (_liftAnimator) _liftAnimator->ResetAll(up);
}

}  // namespace OrvantaGames::Brimwald
