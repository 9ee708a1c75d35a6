#pragma once

#include <cstdint>

namespace Engine {

// The engine's clock for the current frame. Values change only when a frame begins.
class Time {
public:
    // Scaled seconds of the current frame (unscaled delta times the time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Negative scales are clamped to 0.
    static void SetTimeScale(float scale);
    // Scaled seconds since start-up, at the start of this frame.
    static double GameTime();
    static double UnscaledTime();
    // Real seconds since the engine started, as the host's clock reports them.
    static double RealtimeSinceStartup();
    // Frames begun so far; 0 before the first frame.
    static int32_t FrameCount();
};

}  // namespace Engine
