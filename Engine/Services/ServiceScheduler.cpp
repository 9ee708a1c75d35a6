/*
 * Holds actions until their frame comes: the constructor hooks Run into the frame loop, Schedule
 * fills the pending list, and Run takes out and calls what is due.
 */
#include "Engine/Services/ServiceScheduler.h"

#include <algorithm>

namespace Engine::detail {

ServiceScheduler::ServiceScheduler() {
    _system = Runtime::Current().AddSystem(SystemPhase::EarlyUpdate, [this] { Run(); });
}

ServiceScheduler::~ServiceScheduler() { _system.Dispose(); }

void ServiceScheduler::Schedule(int32_t delayFrames, std::function<void()> action) {
    // A delay of 0 or less counts as 1, so scheduling in frame 10 gives frame 11 at the earliest.
    const int32_t delay = delayFrames < 1 ? 1 : delayFrames;
    _pending.push_back({Runtime::Current().frameCount + delay, _sequence++, std::move(action)});
}

void ServiceScheduler::Run() {
    const int32_t frame = Runtime::Current().frameCount;
    // Due actions leave _pending before any runs, because an action may call Schedule and change
    // that list.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->dueFrame <= frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.sequence < b.sequence; });
    for (auto& p : due) Runtime::Guard(p.action);
}

}  // namespace Engine::detail
