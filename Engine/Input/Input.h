#pragma once

#include <cstdint>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// The input state of the current frame: touches, pointer buttons and position, keys.
//
// The state is sampled once per frame, at the start of the frame (before the EarlyUpdate
// point), from what the host injected since the previous frame; it does not change during
// the frame. "Down" and "Up" queries are true only in the frame of the change.
//
// The primary pointer follows the first finger that touches the screen while no other
// finger is down (it goes down at the touch's start, moves with it and goes up when it ends),
// as on a phone; it can also be driven directly with InjectPointer (a desktop mouse).
class Input {
public:
    // --- reading (game code) ---
    static int32_t TouchCount();
    // Touches in the order their fingers went down. Throws ArgumentOutOfRangeException for
    // an index outside [0, TouchCount()).
    static Touch GetTouch(int32_t index);

    // Button 0 is the primary pointer; buttons 0..2 exist.
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    // The pointer position in screen pixels from the bottom-left corner (z is 0).
    static Vector3 MousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // --- injection (the host and tests) ---
    // Each call takes effect at the next frame's sampling, in call order; calls for the same
    // finger, button or key in one frame are applied in order, and the flags of every change
    // are kept (a press and release in one frame give both Down and Up).
    // A touch that began and gets no further event turns Stationary in later frames; one
    // that ended or was cancelled is gone in the frame after.
    static void InjectTouch(int32_t fingerId, Vector2 position, TouchPhase phase);
    static void InjectPointer(int32_t button, bool down, Vector2 position);
    static void InjectPointerPosition(Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    // A touch (and primary-pointer press) at position in the next frame, lifted in the frame after.
    static void InjectTap(Vector2 position, int32_t fingerId = 0);
    // The back key pressed in the next frame and released in the frame after.
    static void InjectBackPress();
    // The key pressed in the next frame and released in the frame after.
    static void InjectKeyPress(KeyCode key);
};

}  // namespace Engine
