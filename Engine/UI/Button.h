#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A UI element that reports presses: PointerDownEvent when a pointer goes down on it,
// PointerUpEvent when that pointer is released (on it or elsewhere). Both are raised only
// while the button is enabled and active; handlers are called in subscription order.
class Button final : public BuiltinBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_TYPE_NAME("Engine.UI.Button")
public:
    Button() = default;

    Event<const PointerEventData&>& PointerDownEvent() noexcept { return _pointerDown; }
    Event<const PointerEventData&>& PointerUpEvent() noexcept { return _pointerUp; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    Event<const PointerEventData&> _pointerDown;
    Event<const PointerEventData&> _pointerUp;
};

}  // namespace Engine::UI
