#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A UI slider's value between a minimum and a maximum (0 and 1 by default). A press on the
// slider's own graphic (a child's graphic that takes pointers hands the press up to it) sets
// the value from where the press falls along the slider's rectangle, left to right. The fill
// image, when set, shows the value as its fill amount (the normalised value).
class Slider final : public BuiltinBehaviour, public IPointerDownHandler {
    ENGINE_TYPE_NAME("Engine.UI.Slider")
public:
    Slider() = default;

    static void DescribeFields(FieldTable<Slider>& t) {
        t.Field("_minValue", &Slider::_minValue);
        t.Field("_maxValue", &Slider::_maxValue);
        t.Field("_value", &Slider::_value);
        t.Field("_interactable", &Slider::_interactable);
        t.Field("_fillImage", &Slider::_fillImage);
    }

    float MinValue() const noexcept { return _minValue; }
    float MaxValue() const noexcept { return _maxValue; }
    // Changing a bound clamps the value into the new range (and notifies when that changes it).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    float Value() const noexcept { return _value; }
    // Clamped to the range; OnValueChanged gets the new value when it differs from the old one.
    void SetValue(float value);
    // Clamped to the range; nothing is notified.
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    // The value after each change, by code or by a press, in subscription order; completes
    // when the slider is destroyed.
    Rx::Observable<float> OnValueChanged() const { return _onValueChanged.AsObservable(); }

    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) noexcept { _interactable = value; }

    void OnPointerDown(const PointerEventData& eventData) override;

protected:
    void Awake() override { ShowFill(); }
    void OnDestroy() override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void ShowFill();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _interactable = true;
    Ref<Image> _fillImage;
    Rx::Subject<float> _onValueChanged;
};

}  // namespace Engine::UI
