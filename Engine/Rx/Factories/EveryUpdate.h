#pragma once

#include <cstdint>

#include "Engine/Rx/Observable.h"

namespace Engine::Rx {

// The per-frame tick stream: one value per frame, in the update phase after the components'
// Update (PlayerLoop::AddUpdateTick), carrying that frame's Time::FrameCount(). Never
// delivers inside Subscribe; a subscription made during a frame's component Update already
// ticks in that frame, one made later in the frame ticks from the next. Never completes;
// needs a running engine.
Observable<int64_t> EveryUpdate();

}  // namespace Engine::Rx
