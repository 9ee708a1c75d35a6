#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// The running engine's UI pointer dispatch. Canvases are treated as screen overlays: a
// canvas's world space is the screen in pixels.
//
// A pointer target is an enabled Graphic with RaycastTarget set, on an object active in
// the hierarchy, under a canvas, with no disabled-blocking CanvasGroup (BlocksRaycasts
// false) at or above it, whose rectangle contains the screen point. Of several, the
// topmost wins: the higher effective canvas sorting order, then, under one sorter, the one
// later in hierarchy order (a child is above its parent, a later sibling above an earlier).
//
// Every frame, at the EarlyUpdate point right after input is sampled, the touches of the
// frame drive it, finger id as pointer id: a touch that began goes down, one that moved
// moves, one that ended or was cancelled goes up. The calls below drive it directly.
//
// Per pointer, in this order: down (enter to the objects newly under it, then down to the
// press object), moves (exit from objects it left, enter to new ones, begin-drag once past
// DragThreshold), up (up to the press object, click when released over it without a drag,
// then exit from every object it was over). Only behaviours that are enabled and active hear an
// event. Handlers may destroy objects; a destroyed object gets nothing more.
class EventSystem {
public:
    // Pixels a pressed pointer must move from its press position before a drag begins.
    static constexpr float DragThreshold = 10.0f;

    // Pointer targets under the point, topmost first.
    static std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPosition);
    // A pointer goes down at the point: the press object (from the topmost target up, the
    // first object with a down handler, else the first with a click handler) gets
    // OnPointerDown. Returns that object, or none when nothing took the press. A pointer that
    // is already down is released first.
    static Ref<GameObject> PointerDown(Vector2 screenPosition, int32_t pointerId = 0);
    // A pressed pointer moves to the point: enter and exit as it crosses objects, and the
    // begin-drag once it is farther than DragThreshold from where it went down. Nothing for a
    // pointer that is not down.
    static void PointerMove(Vector2 screenPosition, int32_t pointerId = 0);
    // The pointer is released: the object that took its press gets OnPointerUp (when it is
    // still alive), then OnPointerClick when the release is over it and no drag began, then
    // the objects it was over get OnPointerExit. Nothing for a pointer that is not down.
    static void PointerUp(Vector2 screenPosition, int32_t pointerId = 0);
    // The object that took the pointer's current press, or none.
    static Ref<GameObject> PressedObject(int32_t pointerId = 0);

    // A pointer event of the running event system for a synthetic press: the pointer id, no
    // position and no target.
    static PointerEventData NewPointerEvent(int32_t pointerId);

    // Starts driving the event system from the touches of each frame (the host does this when
    // it makes an engine). Calling it again does nothing.
    static void AttachToInput();
};

}  // namespace Engine::UI
