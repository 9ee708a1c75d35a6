#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Disposable.h"
#include "Engine/Loop/FramePoint.h"

namespace Engine {

// The frame points of the running engine, as the task layer and the streams use them.
//
// A waiter is a poll: it is called once at each occurrence of its point, starting with
// the next occurrence after it was added (never the occurrence during which it was added),
// and stays registered until it returns true. At a point, waiters are polled in the order
// in which they were added; each one runs to completion (resuming its task) before the next
// is polled. A waiter that throws is reported on the exception channel and removed.
class PlayerLoop {
public:
    using Waiter = std::function<bool()>;

    static void AddWaiter(FramePoint point, Waiter waiter);

    // Number of waiters registered at a point (for tests and diagnostics).
    static std::size_t WaiterCount(FramePoint point);

    // Handlers called every frame in the update phase, after the Update of every component.
    // The returned disposable removes the handler; a handler may remove itself.
    static Disposable AddUpdateTick(std::function<void()> tick);

    // Whether an engine is running (a host exists).
    static bool IsRunning();
};

}  // namespace Engine
