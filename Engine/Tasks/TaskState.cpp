#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Runtime.h"

namespace Engine::detail {

namespace {

TaskStateBase* g_pendingHead = nullptr;
std::size_t g_pendingCount = 0;
uint64_t g_sweepGeneration = 0;

// Lives as long as one engine; its destruction (during the engine's shutdown, after the
// frame waits are dropped) abandons the tasks still pending.
class PendingTaskSweep final : public RuntimeService {
public:
    ~PendingTaskSweep() override { AbandonAllPendingTasks(); }
};

void EnsureSweepForCurrentEngine() noexcept {
    auto* runtime = Runtime::TryCurrent();
    if (!runtime || runtime->IsShuttingDown()) return;
    uint64_t generation = Runtime::Generation();
    if (generation == g_sweepGeneration) return;
    try {
        runtime->Service<PendingTaskSweep>();
        g_sweepGeneration = generation;
    } catch (...) {
    }
}

}  // namespace

void TrackPending(TaskStateBase& state) noexcept {
    if (state._tracked) return;
    state._tracked = true;
    state._previousPending = nullptr;
    state._nextPending = g_pendingHead;
    if (g_pendingHead) g_pendingHead->_previousPending = &state;
    g_pendingHead = &state;
    ++g_pendingCount;
    EnsureSweepForCurrentEngine();
}

void UntrackPending(TaskStateBase& state) noexcept {
    if (!state._tracked) return;
    state._tracked = false;
    if (state._previousPending) {
        state._previousPending->_nextPending = state._nextPending;
    } else {
        g_pendingHead = state._nextPending;
    }
    if (state._nextPending) state._nextPending->_previousPending = state._previousPending;
    state._previousPending = state._nextPending = nullptr;
    --g_pendingCount;
}

void AbandonAllPendingTasks() noexcept {
    // Abandoning a state untracks it first; destroying its waiting frames may free or
    // abandon others, so always start again from the head.
    while (g_pendingHead) g_pendingHead->Abandon();
}

std::size_t PendingTaskCount() noexcept { return g_pendingCount; }

}  // namespace Engine::detail
