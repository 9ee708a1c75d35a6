#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "CoreModule/Scripts/Tween/EaseType.h"
#include "Engine/Core/Component.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Time/Application.h"

namespace OrvantaGames::Core::Tween {

// A component that animates one property of its own object over its own duration. It has
// no clock: a timeline (TweenAnimator) sets its local time through SetCurrentTime, and the
// behaviour folds that time by its loop type, eases it and hands the eased rate to its
// tween function, which writes the property.
class TweenBehaviour : public Engine::Behaviour {
public:
    virtual float CurrentTime() const = 0;
    virtual void SetCurrentTime(float time) = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual float Duration() const = 0;
    virtual Tween::LoopType GetLoopType() const = 0;
    virtual int32_t LoopCount() const = 0;

    // One step of a timeline that holds this behaviour from `start` on, now at timeline time
    // `time` and before at `previous` (`setUp` is false on the first step after a set-up), by
    // TweenAnimator's rules: not begun, it is set to 0 when the timeline moved back over its
    // start or at a set-up; running, it gets time - start (0 when its duration is none); past
    // its end, a looping one keeps getting time - start, another gets it once, when the end is
    // crossed or at a set-up. Returns whether it runs on. The concrete behaviours step at one
    // call, with their own members; this one goes through the accessors above.
    virtual bool StepOnTimeline(float time, float start, float previous, bool setUp) {
        return StepOn(*this, time, start, previous, setUp);
    }

protected:
    TweenBehaviour() = default;

    template <class B>
    static bool StepOn(B& b, float time, float start, float previous, bool setUp) {
        const float duration = b.Duration();
        if (time < start) {
            if (previous >= start || !setUp) b.SetCurrentTime(0.0f);
            return false;
        }
        if (time < start + duration) {
            b.SetCurrentTime(duration > std::numeric_limits<float>::denorm_min() ? time - start : 0.0f);
            return true;
        }
        if (b.GetLoopType() != Tween::LoopType::None) {
            b.SetCurrentTime(time - start);
            return true;
        }
        if (previous < start + duration || !setUp) b.SetCurrentTime(time - start);
        return false;
    }
};

// The shared body of the concrete behaviours over a value type T and a tween function type
// TFunction (a TweenFunction<T>). The "T" suffix tells it apart from the plain base.
//
// Setting the current time t:
//   1. the time is stored;
//   2. the raw rate is t / duration when the duration is above the smallest positive float,
//      else 0;
//   3. the rate is folded by the loop type and count and eased (CalcRate);
//   4. the function is made on the first time change (CreateFunction with the start and
//      end values); when the target is missing nothing is made, nothing is written, and
//      the next time change tries again;
//   5. the function gets the eased rate.
// Per-frame callbacks run at execution order -10, ahead of the timelines (-5).
template <class T, class TFunction>
class TweenBehaviourT : public TweenBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<TweenBehaviourT>& t) {
        t.Field("_groupName", &TweenBehaviourT::_groupName);
        t.Field("_editorOrder", &TweenBehaviourT::_editorOrder);
        t.Field("_duration", &TweenBehaviourT::_duration);
        t.Field("_loopType", &TweenBehaviourT::_loopType);
        t.Field("_loopCount", &TweenBehaviourT::_loopCount);
        t.Field("_easeType", &TweenBehaviourT::_easeType);
        t.Field("_curve", &TweenBehaviourT::_curve);
        t.Field("_useCurve", &TweenBehaviourT::_useCurve);
        t.Field("_start", &TweenBehaviourT::_start);
        t.Field("_end", &TweenBehaviourT::_end);
    }

    // Final, so that a step calls straight through.
    float CurrentTime() const final { return _currentTime; }
    void SetCurrentTime(float time) final {
        _currentTime = time;
        float duration = _duration;
        float raw = duration > std::numeric_limits<float>::denorm_min() ? time / duration : 0.0f;
        _currentRate = CalcRate(raw);
        Apply();
    }
    float TimeScale() const final { return _timeScale; }
    void SetTimeScale(float scale) final { _timeScale = scale; }
    float Duration() const final { return _duration; }
    Tween::LoopType GetLoopType() const final { return _loopType; }
    int32_t LoopCount() const final { return _loopCount; }
    bool StepOnTimeline(float time, float start, float previous, bool setUp) final {
        return StepOn(*this, time, start, previous, setUp);
    }
    int32_t ExecutionOrder() const override { return -10; }

    // The last eased rate handed to the function.
    float CurrentRate() const noexcept { return _currentRate; }
    const T& StartValue() const noexcept { return _start; }
    const T& EndValue() const noexcept { return _end; }
    Tween::EaseType GetEaseType() const noexcept { return _easeType; }
    bool UseCurve() const noexcept { return _useCurve; }
    const Engine::AnimationCurve& Curve() const noexcept { return _curve; }
    const std::string& GroupName() const noexcept { return _groupName; }
    int32_t EditorOrder() const noexcept { return _editorOrder; }
    // The function, once made.
    TFunction* Function() const noexcept { return _function.get(); }

    // Designer settings, for code that builds behaviours (and for tests).
    void SetDuration(float duration) { _duration = duration; }
    void SetLoopType(Tween::LoopType loopType) { _loopType = loopType; }
    void SetLoopCount(int32_t count) { _loopCount = count; }
    void SetEaseType(Tween::EaseType easeType) { _easeType = easeType; }
    void SetCurve(Engine::AnimationCurve curve) { _curve = std::move(curve); }
    void SetUseCurve(bool useCurve) { _useCurve = useCurve; }
    void SetStartValue(T value) { _start = value; }
    void SetEndValue(T value) { _end = value; }

    // Time-control notices of an engine timeline; the two notices do nothing.
    void OnControlTimeStart() {}
    void OnControlTimeStop() {}
    void SetTime(double time) { SetCurrentTime(static_cast<float>(time)); }

    // Folds a raw rate (time over duration) by the loop type and count, then eases it.
    float CalcRate(float raw) const {
        float position = Fold(raw);
        if (_useCurve) return _curve.Evaluate(position);
        return Extensions::GetValue(_easeType, 0.0f, 1.0f, position);
    }

protected:
    TweenBehaviourT() = default;

    // Makes the function for the object's target, or nullptr when the target is missing.
    virtual std::unique_ptr<TFunction> CreateFunction(T start, T end) = 0;

    virtual void AwakeInternal() {}
    virtual void OnEnableInternal() {}
    virtual void OnDisableInternal() {}
    virtual void UpdateInternal() {}

    void Awake() override {
        if (Engine::Application::IsPlaying()) AwakeInternal();
    }
    void OnEnable() override {
        if (Engine::Application::IsPlaying()) OnEnableInternal();
    }
    void OnDisable() override {
        if (Engine::Application::IsPlaying()) OnDisableInternal();
    }

private:
    float Fold(float x) const {
        const int32_t n = _loopCount;
        switch (_loopType) {
            case Tween::LoopType::None:
                return Engine::Mathf::Clamp01(x);
            case Tween::LoopType::Loop:
                if (n <= 0) return FractionalPart(x);
                {
                    float c = Engine::Mathf::Clamp(x, 0.0f, static_cast<float>(n));
                    return c < static_cast<float>(n) ? FractionalPart(c) : 1.0f;
                }
            case Tween::LoopType::PingPong:
                if (n <= 0) return PingPong(x);
                {
                    float c = Engine::Mathf::Clamp(x, 0.0f, static_cast<float>(n));
                    if (c < static_cast<float>(n)) return PingPong(c);
                    return (n % 2 == 1) ? 1.0f : 0.0f;
                }
        }
        return 0.0f;
    }

    // std::fmod(x, 1.0f) exactly (the part after the point, with the sign of x, a zero too),
    // without the library call where the whole part fits an int32_t.
    static float FractionalPart(float x) {
        if (!(std::fabs(x) < 8388608.0f)) return std::fmod(x, 1.0f);  // no fraction left, or not finite
        return std::copysign(x - static_cast<float>(static_cast<int32_t>(x)), x);
    }

    // Odd cycles run backwards. The two results are picked by bits rather than by a branch:
    // neighbouring tweens sit in cycles of either parity, which no branch predictor follows.
    static float PingPong(float x) {
        float f = FractionalPart(x);
        int64_t cycle = std::fabs(x) < 8388608.0f ? static_cast<int64_t>(static_cast<int32_t>(x))
                                                   : static_cast<int64_t>(std::trunc(x));
        const uint32_t odd = 0u - static_cast<uint32_t>(cycle & 1);
        const uint32_t picked = (std::bit_cast<uint32_t>(1.0f - f) & odd) | (std::bit_cast<uint32_t>(f) & ~odd);
        return std::bit_cast<float>(picked);
    }

    void Apply() {
        if (!_function) {
            _function = CreateFunction(_start, _end);
            if (!_function) return;
        }
        _function->SetRate(_currentRate);
    }

    // Sets the time from a rate; nothing calls it.
    void SetCurrentRate(float rate) {
        _currentRate = CalcRate(rate);
        _currentTime = _currentRate * Duration();
        Apply();
    }

    float _timeScale = 1.0f;
    std::string _groupName;
    int32_t _editorOrder = 0;
    float _duration = 1.0f;
    Tween::LoopType _loopType = Tween::LoopType::None;
    int32_t _loopCount = -1;
    Tween::EaseType _easeType = Tween::EaseType::Linear;
    Engine::AnimationCurve _curve;
    bool _useCurve = false;
    T _start{};
    T _end{};
    std::unique_ptr<TFunction> _function;
    float _currentTime = 0.0f;
    float _currentRate = 0.0f;
};

}  // namespace OrvantaGames::Core::Tween
