/*
 * Reads the frame clock from the current runtime and keeps no values of its own. Without a
 * runtime, times and counts read 0, the time scale reads 1, and setting the scale does nothing.
 */
#include "Engine/Time/Time.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
detail::Runtime* R() { return detail::Runtime::TryCurrent(); }
}  // namespace

float Time::DeltaTime() { return R() ? R()->deltaTime : 0.0f; }
float Time::UnscaledDeltaTime() { return R() ? R()->unscaledDeltaTime : 0.0f; }
float Time::TimeScale() { return R() ? R()->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
    if (auto* r = R()) r->timeScale = scale < 0.0f ? 0.0f : scale;
}
double Time::GameTime() { return R() ? R()->time : 0.0; }
double Time::UnscaledTime() { return R() ? R()->unscaledTime : 0.0; }
double Time::RealtimeSinceStartup() { return R() ? R()->realtime : 0.0; }
int32_t Time::FrameCount() { return R() ? R()->frameCount : 0; }

}  // namespace Engine
