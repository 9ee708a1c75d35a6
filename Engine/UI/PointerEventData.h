#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Vector2.h"

namespace Engine::UI {

// What a pointer event tells its handler.
struct PointerEventData {
    int32_t pointerId = 0;
    // Screen position in pixels, (0, 0) at the lower-left.
    Vector2 position;
    // The object whose pointer target was hit (for pointer-up: the one that took the down).
    Ref<GameObject> target;
};

// Components that take pointer presses. The event system hands a press to the first
// object, from the hit pointer target up through its parents, that has a component
// implementing the handler; every such component of that object gets it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// The release of a press goes to the object that took the press, wherever the pointer is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
