/*
 * Passes pointer callbacks on to the button's events and click stream if Takes() holds at that
 * moment, and completes the stream on destruction.
 */
#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerDown(const PointerEventData& eventData) {
    if (Takes()) _pointerDown.Invoke(eventData);
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    if (Takes()) _pointerUp.Invoke(eventData);
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (Takes()) _onClick.OnNext(Rx::Unit{});
}

void Button::OnDestroy() { _onClick.OnCompleted(); }

}  // namespace Engine::UI
