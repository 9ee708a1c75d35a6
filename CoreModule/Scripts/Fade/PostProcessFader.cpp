/*
 * Drives a volume's weight from a countdown timer and offers each fade as a stream. Subscribing
 * sets the direction and timer, LateUpdate advances them, and a per-frame poll inside the stream
 * notices the negative timer and reports the end. _cancelSubject links the fades: every start
 * fires it, which completes the stream of the fade before.
 */
#include "CoreModule/Scripts/Fade/PostProcessFader.h"

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Rx/Factories/EveryUpdate.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::PostProcessFader)

namespace OrvantaGames::Core {

using Engine::Rx::Observable;
using Engine::Rx::Unit;

void PostProcessFader::Awake() {
    if (_fadeOutCurve.Length() < 2) {
        _fadeOutCurve = Engine::AnimationCurve({Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(1, 1, 0, 0)});
    }
    if (_fadeInCurve.Length() < 2) {
        _fadeInCurve = Engine::AnimationCurve({Engine::Keyframe(0, 1, 0, 0), Engine::Keyframe(1, 0, 0, 0)});
    }
    _isFadeOut = false;
    _timer = -1.0f;
    _duration = 0.0f;
    ApplyWeight(1.0f);
}

void PostProcessFader::LateUpdate() {
    if (_timer < 0.0f) return;
    auto layer = TimeSystem::GetSystemTimeLayer(_timeLayer);
    if (!layer) throw Engine::NullReferenceException("The fader's time layer names no system time layer.");
    _timer -= layer->DeltaTime();
    // A duration of 0 is a timed fade here: the timer starts at 0, counts as playing, and ends on
    // this branch at the next LateUpdate, before the division by _duration.
    if (_timer <= 0.0f) {
        _timer = -1.0f;
        ApplyWeight(1.0f);
        return;
    }
    ApplyWeight(1.0f - Engine::Mathf::Clamp01(_timer / _duration));
}

Observable<Unit> PostProcessFader::FadeOutAsync(float duration) { return FadeAsync(true, duration); }

Observable<Unit> PostProcessFader::FadeInAsync(float duration) { return FadeAsync(false, duration); }

Observable<Unit> PostProcessFader::FadeAsync(bool fadeOut, float duration) {
    Engine::Ref<PostProcessFader> self(this);
    return Engine::Rx::Create<Unit>([self, fadeOut, duration](
                                        std::shared_ptr<Engine::Rx::IObserver<Unit>> observer) -> Engine::Disposable {
        PostProcessFader& fader = *self;
        if (duration < 0.0f) {
            fader.Immediate(fadeOut);
            observer->OnNext(Unit());
            observer->OnCompleted();
            return Engine::Disposable::Empty();
        }
        // Fired before this stream subscribes to the same subject below; the other way round, the
        // new fade would complete itself.
        fader._cancelSubject.OnNext(Unit());
        fader._isFadeOut = fadeOut;
        fader._timer = fader._duration = duration;
        // A later fade ends this stream without a value.
        auto superseded = fader._cancelSubject.Subscribe([observer](const Unit&) { observer->OnCompleted(); });
        // Polls the timer instead of being told, so the value follows on a tick after LateUpdate
        // ended the fade. A destroyed fader completes the stream without a value.
        auto finished = Engine::Rx::EveryUpdate().Subscribe([observer, self](const int64_t&) {
            if (!self) {
                observer->OnCompleted();
            } else if (self->_timer < 0.0f) {
                observer->OnNext(Unit());
                observer->OnCompleted();
            }
        });
        return Engine::Rx::CompositeDisposable{superseded, finished}.AsDisposable();
    });
}

void PostProcessFader::FadeOutImmediate() { Immediate(true); }

void PostProcessFader::FadeInImmediate() { Immediate(false); }

void PostProcessFader::Immediate(bool fadeOut) {
    // Fired while the old timer still stands, so a replaced stream completes before its poll could
    // take the negative timer for a normal end.
    _cancelSubject.OnNext(Unit());
    _isFadeOut = fadeOut;
    _timer = -1.0f;
    _duration = 0.0f;
    ApplyWeight(1.0f);
}

void PostProcessFader::ApplyWeight(float rate) {
    // The rate is not flipped for a fade-in; that curve itself has to descend.
    _postVolume->SetWeight((_isFadeOut ? _fadeOutCurve : _fadeInCurve).Evaluate(rate));
}

}  // namespace OrvantaGames::Core
