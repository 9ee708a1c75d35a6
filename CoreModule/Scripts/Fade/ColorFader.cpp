/*
 * Runs timed and immediate colour fades by changing the alpha of one image. The task forms arm a
 * wait for the finish signal, choose the easing, then race that wait against an internal
 * coroutine. The coroutine sets direction and timer and waits while LateUpdate counts the timer
 * down and paints each step. These paths share _timer, where a negative value means idle, and
 * _isFadeOut, which decides which way the alpha runs. A new fade clears _fadeCancellation before
 * it sets its own state, which ends the wait of the fade before it.
 */
#include "CoreModule/Scripts/Fade/ColorFader.h"

#include <vector>

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Task/TaskObservable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAny.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ColorFader)

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Color;
using Engine::Task;
using Engine::Rx::Observable;
using Engine::Rx::Unit;

// The field's initial 0 would count as playing, because IsPlaying accepts 0 and above; hence the
// negative value.
ColorFader::ColorFader() {
    // Idle until a fade starts (also before the component first wakes).
    _timer = -1.0f;
}

ColorFader::~ColorFader() {
    // Normally done in OnDestroy; a fader that never woke ran no fade, but release anyway.
    _fadeCancellation.Dispose();
}

void ColorFader::Awake() {
    _color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    _timer = -1.0f;
    SetImageEnableActive(false);
    _duration = 0.0f;
    _isFadeOut = false;
    // Comes after _color and _isFadeOut are set, since it reads both: rate 1 while not faded out
    // gives alpha 0.
    ApplyImageColor(1.0f);
}

void ColorFader::OnDestroy() {
    // Goes before the subject, so that a running wait ends by cancellation and does not go on to
    // signal a finish. IsPlayingFunc relies on this.
    _fadeCancellation.Dispose();
    _fadeFinishSubject.Dispose();
}

void ColorFader::LateUpdate() {
    // The layer is looked up only during a fade, so a wrong _timeLayer stays unnoticed while the
    // fader is idle.
    if (_timer < 0.0f) return;
    auto layer = TimeSystem::GetSystemTimeLayer(_timeLayer);
    if (!layer) throw Engine::NullReferenceException("The fader's time layer names no system time layer.");
    _timer -= layer->DeltaTime();
    // Ending here keeps the division below valid: a timer still above 0 was set from a duration
    // above 0. The exact end value is painted whatever the last frame's overshoot, and only then
    // is an uncovered image disabled.
    if (_timer <= 0.0f) {
        _timer = -1.0f;
        ApplyImageColor(1.0f);
        if (!_isFadeOut) SetImageEnableActive(false);
        return;
    }
    // With a duration of 2 and 0.5 left, progress is 1 - 0.25 = 0.75.
    const float progress = 1.0f - Engine::Mathf::Clamp01(_timer / _duration);
    const float value = _curve ? _curve->Evaluate(progress) : Tween::Extensions::GetValue(_easeType, 0.0f, 1.0f, progress);
    ApplyImageColor(value);
}

// ---------------------------------------------------------------- public fades

Task<> ColorFader::FadeOutAsync(CancellationToken token, Color color, float duration, EaseType easeType) {
    token.ThrowIfCancellationRequested();
    // Armed before the fade starts, because a fade with duration 0 signals before its first
    // suspension. A wait made afterwards would miss that signal and linger until the next one.
    Task<> waitForFinish = StreamExtensions::WaitOnNext(OnFadeFinishAsObservable(), token);
    // LateUpdate prefers a curve to the ease, so a curve left by an earlier fade would otherwise
    // hide the new ease.
    _curve.reset();
    _easeType = easeType;
    Task<> fade = FadeOutAsyncInternal(token, color, duration);
    co_await RaceAsync(std::move(waitForFinish), std::move(fade));
}

Task<> ColorFader::FadeOutAsync(CancellationToken token, Color color, float duration, Engine::AnimationCurve curve) {
    token.ThrowIfCancellationRequested();
    Task<> waitForFinish = StreamExtensions::WaitOnNext(OnFadeFinishAsObservable(), token);
    _easeType = EaseType::Linear;
    _curve = std::move(curve);
    Task<> fade = FadeOutAsyncInternal(token, color, duration);
    co_await RaceAsync(std::move(waitForFinish), std::move(fade));
}

Observable<Unit> ColorFader::FadeOutAsync(Color color, float duration, EaseType easeType) {
    Engine::Ref<ColorFader> self(this);
    return TaskObservable::Defer([self, color, duration, easeType](CancellationToken token) {
        return self->FadeOutAsync(token, color, duration, easeType);
    });
}

Observable<Unit> ColorFader::FadeOutAsync(Color color, float duration, Engine::AnimationCurve curve) {
    Engine::Ref<ColorFader> self(this);
    // The closure keeps its own curve and copies it into each call, so a repeated subscription
    // still gets the full curve.
    return TaskObservable::Defer([self, color, duration, curve](CancellationToken token) {
        return self->FadeOutAsync(token, color, duration, curve);
    });
}

Task<> ColorFader::FadeInAsync(CancellationToken token, float duration, EaseType easeType) {
    token.ThrowIfCancellationRequested();
    Task<> waitForFinish = StreamExtensions::WaitOnNext(OnFadeFinishAsObservable(), token);
    _curve.reset();
    _easeType = easeType;
    Task<> fade = FadeInAsyncInternal(token, duration);
    co_await RaceAsync(std::move(waitForFinish), std::move(fade));
}

Task<> ColorFader::FadeInAsync(CancellationToken token, float duration, Engine::AnimationCurve curve) {
    token.ThrowIfCancellationRequested();
    Task<> waitForFinish = StreamExtensions::WaitOnNext(OnFadeFinishAsObservable(), token);
    _easeType = EaseType::Linear;
    _curve = std::move(curve);
    Task<> fade = FadeInAsyncInternal(token, duration);
    co_await RaceAsync(std::move(waitForFinish), std::move(fade));
}

Observable<Unit> ColorFader::FadeInAsync(float duration, EaseType easeType) {
    Engine::Ref<ColorFader> self(this);
    return TaskObservable::Defer(
        [self, duration, easeType](CancellationToken token) { return self->FadeInAsync(token, duration, easeType); });
}

Observable<Unit> ColorFader::FadeInAsync(float duration, Engine::AnimationCurve curve) {
    Engine::Ref<ColorFader> self(this);
    return TaskObservable::Defer(
        [self, duration, curve](CancellationToken token) { return self->FadeInAsync(token, duration, curve); });
}

// The first task to end decides the caller's result. An immediate fade signals in the same call
// that cancels the old wait, so the signal wins; a timed fade only cancels, so the cancellation
// wins.
Task<> ColorFader::RaceAsync(Task<> waitForFinish, Task<> fade) {
    // Fails as the first to end failed; the other runs on unobserved.
    std::vector<Task<>> members;
    members.push_back(std::move(waitForFinish));
    members.push_back(std::move(fade));
    co_await Engine::WhenAny(members);
}

void ColorFader::FadeOutImmediate(Color color) {
    _fadeCancellation.Clear();
    // Activation comes before the state is set: should it wake the component, Awake would reset
    // _color, _isFadeOut and _timer.
    SetActive(true);
    _color = color;
    _isFadeOut = true;
    _timer = -1.0f;
    _duration = 0.0f;
    SetImageEnableActive(true);
    ApplyImageColor(1.0f);
    // Signalled last, so that a handler sees the finished state and can start another fade without
    // this method overwriting it.
    _fadeFinishSubject.OnNext(Unit());
}

void ColorFader::FadeInImmediate() {
    _fadeCancellation.Clear();
    SetActive(false);
    _isFadeOut = false;
    _timer = -1.0f;
    _duration = 0.0f;
    SetImageEnableActive(true);
    // With _isFadeOut false, rate 1 yields alpha 0, so the image is transparent although it is
    // enabled.
    ApplyImageColor(1.0f);
    _fadeFinishSubject.OnNext(Unit());
}

// ---------------------------------------------------------------- internal fades

Task<> ColorFader::FadeOutAsyncInternal(CancellationToken cancellationToken, Color color, float duration) {
    cancellationToken.ThrowIfCancellationRequested();
    // Tested before the duration, so a call with duration 0 and the same colour leaves a running
    // cover to its own pace. No signal is sent; the caller completes because this task ends.
    if (_isFadeOut && _color == color) co_return;
    if (duration <= 0.0f) {
        FadeOutImmediate(color);
        co_return;
    }
    // Covered, or being covered, with another colour: that colour stays.
    if (_isFadeOut) co_return;

    // Must precede the Token() call below: it cancels the earlier fade's wait, while the new wait
    // needs a token taken afterwards.
    _fadeCancellation.Clear();
    auto registration = cancellationToken.Register(CancelCurrentFadeAction());
    SetActive(true);
    _isFadeOut = true;
    _color = color;
    _timer = _duration = duration;
    SetImageEnableActive(true);
    try {
        // LateUpdate ends the timer after the updates, so this wait ends at the next frame's
        // Update, one frame after the full colour was applied.
        co_await Engine::WaitWhile(IsPlayingFunc(), Engine::FramePoint::Update, _fadeCancellation.Token());
    } catch (...) {
        // The registered action clears whichever fade is current, so it is released on failure as
        // well as on success; otherwise a late cancel of this token could end another fade's wait.
        registration.Dispose();
        throw;
    }
    _fadeFinishSubject.OnNext(Unit());
    registration.Dispose();
}

Task<> ColorFader::FadeInAsyncInternal(CancellationToken cancellationToken, float duration) {
    cancellationToken.ThrowIfCancellationRequested();
    // Unlike in the fade-out, the duration is tested first: 0 cuts short a running uncovering, and
    // signals even when nothing is covered.
    if (duration <= 0.0f) {
        FadeInImmediate();
        co_return;
    }
    if (!_isFadeOut) co_return;

    _fadeCancellation.Clear();
    auto registration = cancellationToken.Register(CancelCurrentFadeAction());
    // The object stays as it is: it is active while covered.
    _isFadeOut = false;
    // _color is left alone, so the image uncovers from the colour that covered it.
    _timer = _duration = duration;
    SetImageEnableActive(true);
    try {
        co_await Engine::WaitWhile(IsPlayingFunc(), Engine::FramePoint::Update, _fadeCancellation.Token());
    } catch (...) {
        registration.Dispose();
        throw;
    }
    // Skipped when the wait throws, since a fade-out that replaced this one needs the object
    // active. It precedes the signal so that a handler starting a new fade-out does not have its
    // object switched off again.
    SetActive(false);
    _fadeFinishSubject.OnNext(Unit());
    registration.Dispose();
}

// ---------------------------------------------------------------- helpers

void ColorFader::ApplyImageColor(float rate) {
    // With a colour alpha of 0.8 and rate 0.25, a fade-out gives 0.2 and a fade-in 0.6. The clamp
    // below absorbs curves that leave 0..1: rate 1.2 at full alpha gives 1 covering and 0
    // uncovering.
    const float r = _isFadeOut ? rate : 1.0f - rate;
    Image().SetColor(Color(_color.r, _color.g, _color.b, Engine::Mathf::Clamp01(_color.a * r)));
}

// The sorting is applied again at each activation, after the object is active, so a cover takes
// its place in the order anew.
void ColorFader::SetActive(bool active) {
    Owner().SetActive(active);
    if (active) {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(static_cast<int32_t>(_canvasOrder));
    }
}

void ColorFader::SetImageEnableActive(bool active) { Image().SetEnabled(active); }

// Looked up on first use and then cached; the dereference requires an Image on the same object.
Engine::UI::Image& ColorFader::Image() {
    if (!_image) _image = GetComponent<Engine::UI::Image>();
    return *_image;
}

const std::function<bool()>& ColorFader::IsPlayingFunc() {
    if (!_isPlayingFunc) {
        // A destroyed fader's wait is always cancelled first; keep waiting rather than finish.
        _isPlayingFunc = [self = Engine::Ref<ColorFader>(this)] { return !self || self->_timer >= 0.0f; };
    }
    return _isPlayingFunc;
}

const std::function<void()>& ColorFader::CancelCurrentFadeAction() {
    if (!_cancelCurrentFadeAction) {
        // Holds a Ref and checks it, because the caller's token may be cancelled after the fader
        // is gone; the action then does nothing.
        _cancelCurrentFadeAction = [self = Engine::Ref<ColorFader>(this)] {
            if (auto* fader = self.Get()) fader->_fadeCancellation.Clear();
        };
    }
    return _cancelCurrentFadeAction;
}

}  // namespace OrvantaGames::Core
