#pragma once

#include <cstdint>

#include "Engine/Math/Vector2.h"

namespace Engine {

enum class TouchPhase : int32_t {
    Began = 0,       // the finger touched the screen in this frame
    Moved = 1,       // it moved in this frame
    Stationary = 2,  // it is down and did not move in this frame
    Ended = 3,       // it was lifted in this frame
    Canceled = 4,    // the system took the touch away in this frame
};

// One finger on the screen in the current frame; position in screen pixels from the
// bottom-left corner.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
