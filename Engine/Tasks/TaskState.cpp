#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Runtime.h"

namespace Engine::detail {

namespace {

// Lives as long as one engine; its destruction (during the engine's shutdown, after the
// frame waits are dropped) abandons the tasks still pending.
class PendingTaskSweep final : public RuntimeService {
public:
    ~PendingTaskSweep() override { AbandonAllPendingTasks(); }
};

}  // namespace

void PendingTaskList::EnsureSweep() noexcept {
    auto* runtime = Runtime::TryCurrent();
    if (!runtime || runtime->IsShuttingDown()) return;
    try {
        runtime->Service<PendingTaskSweep>();
        sweepGeneration = Runtime::Generation();
    } catch (...) {
    }
}

void AbandonAllPendingTasks() noexcept {
    // Abandoning a state untracks it first; destroying its waiting frames may free or
    // abandon others, so always start again from the head.
    while (PendingTaskList::head) PendingTaskList::head->Abandon();
}

std::size_t PendingTaskCount() noexcept { return PendingTaskList::count; }

}  // namespace Engine::detail
