#pragma once

#include <cstdint>

#include "Engine/Rx/Observable.h"

namespace Engine::Rx {

// Timers on scaled engine time (Time::GameTime), checked once per frame in the update phase
// after the components' Update (PlayerLoop::AddUpdateTick); they need a running engine.
// Time counts from the moment of subscription; a timer never fires inside Subscribe, even
// with a due time of 0 (then it fires at the first tick after subscribing).
//
// One-shot: delivers 0 at the first tick at which dueTimeSeconds have passed, then completes.
Observable<int64_t> Timer(float dueTimeSeconds);
// The one-shot timer on unscaled engine time (Time::UnscaledTime, the sum of the frames'
// unscaled deltas): the time scale does not slow or stop it, and it never reads the wall clock.
Observable<int64_t> TimerUnscaled(float dueTimeSeconds);
// Periodic: delivers 0 once dueTimeSeconds have passed, then 1, 2, ... each periodSeconds
// after the previous due time; at most one value per frame (a frame longer than the period
// delivers one value and the next frame catches up by one more). Never completes.
Observable<int64_t> Timer(float dueTimeSeconds, float periodSeconds);

}  // namespace Engine::Rx
