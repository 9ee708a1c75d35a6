/*
 * Steps a timed rate each frame: Play records the direction and time layer, Update feeds the
 * layer's delta to the step, and the step calls Finish once the time reaches the duration.
 */
#include "CoreModule/Scripts/UI/PlainAnimationBase.h"

#include "CoreModule/Scripts/System/TimeSystem.h"

namespace OrvantaGames::Brimwald {

void PlainAnimationBase::Play(bool reverse) {
    if (_duration <= 0.0f) return;
    // Finish must run before _reverse is overwritten, because it picks the old play's end rate
    // from it.
    if (_playing) Finish();
    _playing = true;
    _reverse = reverse;
    _timeLayer = Core::TimeSystem::GetSystemTimeLayer(_timeLayerType);
    OnPlayInternal();
}

void PlainAnimationBase::Update() {
    if (!_playing) return;
    OnUpdateInternal(_timeLayer ? _timeLayer->DeltaTime() : 0.0f);
}

void PlainAnimationBase::OnUpdateInternal(float deltaTime) {
    _currentTime += deltaTime;
    if (_currentTime >= _duration) {
        Finish();
        return;
    }
    const float rate = _currentTime / _duration;
    _currentRate = _reverse ? 1.0f - rate : rate;
}

void PlainAnimationBase::Finish() {
    _playing = false;
    _currentTime = 0.0f;
    _currentRate = _reverse ? 0.0f : 1.0f;
    OnFinishInternal();
}

}  // namespace OrvantaGames::Brimwald
