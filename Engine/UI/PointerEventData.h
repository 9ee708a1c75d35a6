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

// Components that take pointer events implement the handlers below. The event system hands
// an event to the first object, from the hit pointer target up through its parents, that has
// a component implementing that handler; every such component of that object gets it.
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

// A click: after the release, when the pointer is released over the object that took the
// press and no drag began during the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// The pointer came over the object (or one of its children): at the press, or when a pressed
// pointer moves onto it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

// The pointer left the object and its children: it moved off while pressed, or it was
// lifted (after the release and the click).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

// A pressed pointer moved farther than the drag threshold from where it went down; once per
// press, to the nearest handler from the pressed point's target up. A press that begins a
// drag gives no click.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
