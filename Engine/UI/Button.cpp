#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerDown(const PointerEventData& eventData) {
    if (IsActiveAndEnabled()) _pointerDown.Invoke(eventData);
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    if (IsActiveAndEnabled()) _pointerUp.Invoke(eventData);
}

}  // namespace Engine::UI
