#include "Engine/UI/Slider.h"

#include <algorithm>

namespace Engine::UI {

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    _value = std::clamp(value, lo, hi);
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) return 0.0f;
    return (_value - _minValue) / (_maxValue - _minValue);
}

}  // namespace Engine::UI
