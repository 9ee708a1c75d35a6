#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace OrvantaGames::Core::Tween {

// Turns an eased rate into a value between StartValue and EndValue and writes it into one
// property of one engine object. It knows nothing of time, loops or eases: its tween
// behaviour hands it each eased rate. Start, end and targets may be changed at any time
// and take effect at the next SetRate. A missing or destroyed target is never an error:
// nothing is written.
template <class T>
class TweenFunction {
public:
    virtual ~TweenFunction() = default;
    TweenFunction(const TweenFunction&) = delete;
    TweenFunction& operator=(const TweenFunction&) = delete;

    const T& StartValue() const noexcept { return _startValue; }
    void SetStartValue(T value) { _startValue = value; }
    const T& EndValue() const noexcept { return _endValue; }
    void SetEndValue(T value) { _endValue = value; }

    // Writes the value of the rate into the target.
    void SetRate(float rate) { SetValue(GetValue(rate)); }

protected:
    TweenFunction(T start, T end) : _startValue(start), _endValue(end) {}

    virtual T GetValue(float rate) = 0;
    virtual void SetValue(T value) = 0;

private:
    T _startValue;
    T _endValue;
};

// The typed bases interpolate with the rate clamped to 0..1, so a function never writes a
// value outside its start-end range.
class TweenFunctionFloat : public TweenFunction<float> {
protected:
    TweenFunctionFloat(float start, float end) : TweenFunction(start, end) {}
    float GetValue(float rate) override { return Engine::Mathf::Lerp(StartValue(), EndValue(), rate); }
};

class TweenFunctionVector2 : public TweenFunction<Engine::Vector2> {
protected:
    TweenFunctionVector2(Engine::Vector2 start, Engine::Vector2 end) : TweenFunction(start, end) {}
    Engine::Vector2 GetValue(float rate) override { return Engine::Vector2::Lerp(StartValue(), EndValue(), rate); }
};

class TweenFunctionVector3 : public TweenFunction<Engine::Vector3> {
protected:
    TweenFunctionVector3(Engine::Vector3 start, Engine::Vector3 end) : TweenFunction(start, end) {}
    Engine::Vector3 GetValue(float rate) override { return Engine::Vector3::Lerp(StartValue(), EndValue(), rate); }
};

class TweenFunctionVector4 : public TweenFunction<Engine::Vector4> {
protected:
    TweenFunctionVector4(Engine::Vector4 start, Engine::Vector4 end) : TweenFunction(start, end) {}
    Engine::Vector4 GetValue(float rate) override { return Engine::Vector4::Lerp(StartValue(), EndValue(), rate); }
};

class TweenFunctionColor : public TweenFunction<Engine::Color> {
protected:
    TweenFunctionColor(Engine::Color start, Engine::Color end) : TweenFunction(start, end) {}
    Engine::Color GetValue(float rate) override { return Engine::Color::Lerp(StartValue(), EndValue(), rate); }
};

// Spherical interpolation from start to end.
class TweenFunctionQuaternion : public TweenFunction<Engine::Quaternion> {
protected:
    TweenFunctionQuaternion(Engine::Quaternion start, Engine::Quaternion end) : TweenFunction(start, end) {}
    Engine::Quaternion GetValue(float rate) override {
        return Engine::Quaternion::Slerp(StartValue(), EndValue(), Engine::Mathf::Clamp01(rate));
    }
};

}  // namespace OrvantaGames::Core::Tween
