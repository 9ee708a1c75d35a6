/*
 * Runs one delayed start per entry as a coroutine, all sharing the token of one cancellation
 * source. Play goes through Stop, so earlier routines are cancelled and the animators reset before
 * new routines begin.
 */
#include "CoreModule/Scripts/Tween/TweenAnimatorPlayer.h"

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::TweenAnimatorPlayer)

namespace OrvantaGames::Core::Tween {

TweenAnimatorPlayer::~TweenAnimatorPlayer() { _routines.Cancel(); }

void TweenAnimatorPlayer::DescribeFields(Engine::FieldTable<TweenAnimatorPlayer>& t) {
    t.Field("_timeLayer", &TweenAnimatorPlayer::_timeLayer);
    t.Field("_playOnEnable", &TweenAnimatorPlayer::_playOnEnable);
    t.Field("_animatorInfos", &TweenAnimatorPlayer::_animatorInfos);
}

void TweenAnimatorPlayer::CancelRoutines() {
    _routines.Cancel();
    // A cancelled source stays cancelled, so later routines need a new one.
    _routines = Engine::CancellationTokenSource();
}

void TweenAnimatorPlayer::Play() {
    Stop();
    // Must be taken after Stop, which replaces the source.
    Engine::CancellationToken token = _routines.Token();
    for (const auto& info : _animatorInfos) Routine(info, token).Forget();
}

void TweenAnimatorPlayer::Stop() {
    CancelRoutines();
    for (const auto& info : _animatorInfos) {
        // An animator listed twice is reset twice and ends in the direction of its last entry.
        if (auto* animator = info.animator.Get()) animator->ResetAll(info.reverse);
    }
}

// The entry is taken by value because the routine outlives the loop in Play and the list may be
// replaced meanwhile. A delay of 0.05 with deltas of 0.02 leaves 0.03, 0.01, then −0.01, so the
// animator plays after three waits.
Engine::Task<> TweenAnimatorPlayer::Routine(AnimatorInfo info, Engine::CancellationToken token) {
    float remaining = info.delay;
    while (remaining > 0.0f) {
        remaining -= TimeSystem::GetSystemTimeLayer(_timeLayer)->DeltaTime();
        // Made in a statement of its own, then awaited: g++ 12 destroys the temporaries of a
        // co_await expression twice.
        auto wait = Engine::NextFrame(Engine::FramePoint::Update, token);
        co_await wait;
    }
    if (auto* animator = info.animator.Get()) animator->Play(info.reverse, info.loop, 0.0f);
}

void TweenAnimatorPlayer::Start() {
    if (!_playOnEnable) Stop();
}

void TweenAnimatorPlayer::OnEnable() {
    if (_playOnEnable) Play();
}

// Drops only the starts still waiting; animators already playing are not reset.
void TweenAnimatorPlayer::OnDisable() { CancelRoutines(); }

void TweenAnimatorPlayer::OnDestroy() { CancelRoutines(); }

}  // namespace OrvantaGames::Core::Tween
