#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// The running engine's UI pointer dispatch. Canvases are treated as screen overlays: a
// canvas's world space is the screen in pixels.
//
// A pointer target is an enabled Graphic with RaycastTarget set, on an object active in
// the hierarchy, under a canvas, with no disabled-blocking CanvasGroup (BlocksRaycasts
// false) at or above it, whose rectangle contains the screen point. Of several, the
// topmost wins: the higher effective canvas sorting order, then, under one sorter, the one
// later in hierarchy order (a child is above its parent, a later sibling above an earlier).
class EventSystem {
public:
    // Pointer targets under the point, topmost first.
    static std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPosition);
    // A pointer goes down at the point: the topmost target's handler object (see
    // PointerEventData.h) gets OnPointerDown. Returns that object, or none when nothing
    // took the press. A pointer that is already down is released first.
    static Ref<GameObject> PointerDown(Vector2 screenPosition, int32_t pointerId = 0);
    // The pointer is released: the object that took its press gets OnPointerUp (when it is
    // still alive). Nothing for a pointer that is not down.
    static void PointerUp(Vector2 screenPosition, int32_t pointerId = 0);
    // The object that took the pointer's current press, or none.
    static Ref<GameObject> PressedObject(int32_t pointerId = 0);
};

}  // namespace Engine::UI
