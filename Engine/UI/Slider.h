#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// A UI slider's value between a minimum and a maximum (0 and 1 by default).
class Slider final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.Slider")
public:
    Slider() = default;

    static void DescribeFields(FieldTable<Slider>& t) {
        t.Field("_minValue", &Slider::_minValue);
        t.Field("_maxValue", &Slider::_maxValue);
        t.Field("_value", &Slider::_value);
    }

    float MinValue() const noexcept { return _minValue; }
    float MaxValue() const noexcept { return _maxValue; }
    // Changing a bound clamps the value into the new range.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    float Value() const noexcept { return _value; }
    // Clamped to the range.
    void SetValue(float value);
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;

private:
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};

}  // namespace Engine::UI
