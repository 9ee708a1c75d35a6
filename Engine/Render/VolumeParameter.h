#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Mathf.h"

namespace Engine {

// One blended setting of a volume component. A parameter takes part in blending only with
// its override flag on; the stack's copy starts each blend at the component's default and
// each overriding volume moves it towards the volume's value by the volume's weight
// (see VolumeManager). How a value moves is the parameter kind's Interp.
class VolumeParameter {
public:
    virtual ~VolumeParameter() = default;
    VolumeParameter(const VolumeParameter&) = delete;
    VolumeParameter& operator=(const VolumeParameter&) = delete;

    bool OverrideState() const noexcept { return _overrideState; }
    void SetOverrideState(bool state) noexcept { _overrideState = state; }

    // The editor's help text.
    const std::string& Tooltip() const noexcept { return _tooltip; }
    void SetTooltip(std::string_view text) { _tooltip = std::string(text); }

    // Takes other's value and override flag; other must be of the same kind.
    virtual void SetFrom(const VolumeParameter& other) = 0;
    // Moves this value towards to's value by t (0..1); to must be of the same kind.
    virtual void Interp(const VolumeParameter& to, float t) = 0;

protected:
    explicit VolumeParameter(bool overrideState) : _overrideState(overrideState) {}

private:
    bool _overrideState;
    std::string _tooltip;
};

// A parameter holding a value of type T. Unless a kind says otherwise, blending does not
// interpolate: any weight above 0 takes the volume's value.
template <class T>
class VolumeParameterOf : public VolumeParameter {
public:
    const T& Value() const noexcept { return _value; }
    virtual void SetValue(T value) { _value = value; }
    // Sets the value and turns the override flag on.
    void Override(T value) {
        SetOverrideState(true);
        SetValue(value);
    }

    void SetFrom(const VolumeParameter& other) override {
        const auto& o = static_cast<const VolumeParameterOf<T>&>(other);
        _value = o._value;
        SetOverrideState(o.OverrideState());
    }
    void Interp(const VolumeParameter& to, float t) override {
        const T& target = static_cast<const VolumeParameterOf<T>&>(to).Value();
        SetValue(InterpValue(_value, target, t));
    }

protected:
    VolumeParameterOf(T value, bool overrideState) : VolumeParameter(overrideState), _value(value) {}
    virtual T InterpValue(const T& from, const T& to, float t) const { return t > 0.0f ? to : from; }

private:
    T _value;
};

// A float, blended linearly.
class FloatParameter : public VolumeParameterOf<float> {
public:
    explicit FloatParameter(float value, bool overrideState = false) : VolumeParameterOf(value, overrideState) {}

protected:
    float InterpValue(const float& from, const float& to, float t) const override { return from + (to - from) * t; }
};

// A float kept within [min, max] (on every set and after blending), blended linearly.
class ClampedFloatParameter : public FloatParameter {
public:
    ClampedFloatParameter(float value, float min, float max, bool overrideState = false)
        : FloatParameter(Mathf::Clamp(value, min, max), overrideState), _min(min), _max(max) {}
    float Min() const noexcept { return _min; }
    float Max() const noexcept { return _max; }
    void SetValue(float value) override { FloatParameter::SetValue(Mathf::Clamp(value, _min, _max)); }

private:
    float _min;
    float _max;
};

// A float kept within [min, max] that is not interpolated: a weight above 0 takes the
// volume's value at once.
class NoInterpClampedFloatParameter : public VolumeParameterOf<float> {
public:
    NoInterpClampedFloatParameter(float value, float min, float max, bool overrideState = false)
        : VolumeParameterOf(Mathf::Clamp(value, min, max), overrideState), _min(min), _max(max) {}
    float Min() const noexcept { return _min; }
    float Max() const noexcept { return _max; }
    void SetValue(float value) override { VolumeParameterOf::SetValue(Mathf::Clamp(value, _min, _max)); }

private:
    float _min;
    float _max;
};

// An integer, blended linearly and truncated towards zero.
class IntParameter : public VolumeParameterOf<int32_t> {
public:
    explicit IntParameter(int32_t value, bool overrideState = false) : VolumeParameterOf(value, overrideState) {}

protected:
    int32_t InterpValue(const int32_t& from, const int32_t& to, float t) const override {
        return static_cast<int32_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    }
};

// An integer kept within [min, max], blended as IntParameter.
class ClampedIntParameter : public IntParameter {
public:
    ClampedIntParameter(int32_t value, int32_t min, int32_t max, bool overrideState = false)
        : IntParameter(Mathf::Clamp(value, min, max), overrideState), _min(min), _max(max) {}
    int32_t Min() const noexcept { return _min; }
    int32_t Max() const noexcept { return _max; }
    void SetValue(int32_t value) override { IntParameter::SetValue(Mathf::Clamp(value, _min, _max)); }

private:
    int32_t _min;
    int32_t _max;
};

// A colour (not clamped), every channel blended linearly.
class ColorParameter : public VolumeParameterOf<Color> {
public:
    explicit ColorParameter(Color value, bool overrideState = false) : VolumeParameterOf(value, overrideState) {}

protected:
    Color InterpValue(const Color& from, const Color& to, float t) const override {
        return Color::LerpUnclamped(from, to, t);
    }
};

}  // namespace Engine
