#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A UI element that reports presses: PointerDownEvent when a pointer goes down on it,
// PointerUpEvent when that pointer is released (on it or elsewhere), and OnClick when the
// release is a click. All three are raised only while the button is enabled, active and
// interactable; handlers are called in subscription order.
class Button final : public BuiltinBehaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    ENGINE_TYPE_NAME("Engine.UI.Button")
public:
    Button() = default;

    static void DescribeFields(FieldTable<Button>& t) { t.Field("_interactable", &Button::_interactable); }

    Event<const PointerEventData&>& PointerDownEvent() noexcept { return _pointerDown; }
    Event<const PointerEventData&>& PointerUpEvent() noexcept { return _pointerUp; }
    // A unit value per click; completes when the button is destroyed.
    Rx::Observable<Rx::Unit> OnClick() const { return _onClick.AsObservable(); }

    // Whether the button takes presses at all (true by default).
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) noexcept { _interactable = value; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    bool Takes() const { return _interactable && IsActiveAndEnabled(); }

    Event<const PointerEventData&> _pointerDown;
    Event<const PointerEventData&> _pointerUp;
    Rx::Subject<Rx::Unit> _onClick;
    bool _interactable = true;
};

}  // namespace Engine::UI
