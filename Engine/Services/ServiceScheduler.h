#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine::detail {

// Delivers the answers of the outward-service simulators on the main thread: an action
// scheduled during frame N with a delay of d frames (at least 1) runs in the EarlyUpdate
// phase of frame N + d, before that frame's task continuations. Actions due in the same
// frame run in the order they were scheduled; one scheduled while others run waits at
// least until the next frame. A throwing action is reported on the exception channel.
class ServiceScheduler : public RuntimeService {
public:
    ServiceScheduler();
    ~ServiceScheduler() override;

    static ServiceScheduler& Current() { return Runtime::Current().Service<ServiceScheduler>(); }

    void Schedule(int32_t delayFrames, std::function<void()> action);
    std::size_t PendingCount() const noexcept { return _pending.size(); }

private:
    struct Pending {
        int32_t dueFrame;
        uint64_t sequence;
        std::function<void()> action;
    };

    void Run();

    std::vector<Pending> _pending;
    uint64_t _sequence = 0;
    Disposable _system;
};

}  // namespace Engine::detail
