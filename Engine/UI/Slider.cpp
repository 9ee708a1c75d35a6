/*
 * Presses, fractions and new bounds all end in Set, which clamps the value, stops if it is
 * unchanged, then stores it, refreshes the fill image and notifies last, so a subscriber sees the
 * slider already up to date.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

float Slider::Clamped(float value) const {
    // std::clamp is undefined when its low bound exceeds its high one, so the bounds are put in
    // order first.
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    return std::clamp(value, lo, hi);
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == _value) return;
    _value = next;
    ShowFill();
    if (notify) _onValueChanged.OnNext(_value);
}

void Slider::ShowFill() {
    if (_fillImage) _fillImage->SetFillAmount(NormalizedValue());
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    // Set stops early when the value still fits, yet its fraction moves: 5 in 0 to 10 fills 0.5,
    // but 0 once the minimum is 5.
    ShowFill();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    ShowFill();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) return 0.0f;
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    if (!_interactable || !IsActiveAndEnabled()) return;
    auto rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    const float left = corners[0].x;
    const float right = corners[3].x;
    // A rectangle without width would divide by zero; from 100 to 300, a press at 150 gives 0.25.
    if (right == left) return;
    SetNormalizedValue((eventData.position.x - left) / (right - left));
}

void Slider::OnDestroy() { _onValueChanged.OnCompleted(); }

}  // namespace Engine::UI
