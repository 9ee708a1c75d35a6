/*
 * Forwards to the current runtime; registration goes through Current(), while the two queries use
 * TryCurrent() and so can answer 0 or false when no engine is running.
 */
#include "Engine/Loop/PlayerLoop.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

void PlayerLoop::AddWaiter(FramePoint point, Waiter waiter) {
    detail::Runtime::Current().AddWaiter(point, std::move(waiter));
}

std::size_t PlayerLoop::WaiterCount(FramePoint point) {
    auto* runtime = detail::Runtime::TryCurrent();
    return runtime ? runtime->WaiterCount(point) : 0;
}

Disposable PlayerLoop::AddUpdateTick(std::function<void()> tick) {
    return detail::Runtime::Current().AddUpdateTick(std::move(tick));
}

bool PlayerLoop::IsRunning() { return detail::Runtime::TryCurrent() != nullptr; }

}  // namespace Engine
