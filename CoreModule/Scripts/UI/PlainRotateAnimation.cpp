/*
 * Interpolates the object's world rotation from a start captured at play to an end computed once,
 * and clears both when the play finishes.
 */
#include "CoreModule/Scripts/UI/PlainRotateAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::PlainRotateAnimation)

namespace OrvantaGames::Brimwald {

void PlainRotateAnimation::OnPlayInternal() {
    const Engine::Quaternion current = transform()->Rotation();
    _startRotation = current;
    _endRotation = current * Engine::Quaternion::Euler(x, y, z);
}

void PlainRotateAnimation::OnUpdateInternal(float deltaTime) {
    PlainAnimationBase::OnUpdateInternal(deltaTime);
    // The base step may have just finished the play, which sets the end rotation and empties both
    // optionals, so there is nothing left to interpolate.
    if (!IsPlaying() || !_startRotation || !_endRotation) return;
    transform()->SetRotation(Engine::Quaternion::Slerp(*_startRotation, *_endRotation, CurrentRate()));
}

void PlainRotateAnimation::OnFinishInternal() {
    if (_endRotation) transform()->SetRotation(*_endRotation);
    _startRotation.reset();
    _endRotation.reset();
}

}  // namespace OrvantaGames::Brimwald
