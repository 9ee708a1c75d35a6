#pragma once

#include <functional>
#include <memory>

#include "Engine/Resources/AsyncOperation.h"

namespace Engine::detail {

// Schedules the work of an asynchronous engine operation for the next EarlyUpdate system
// phase of the running engine. Work items run in the order they were queued; work queued
// while the phase runs waits for the next frame. Work that throws is reported on the
// exception channel and its operation still finishes. The operation is finished (its
// callbacks run) right after its work.
std::shared_ptr<AsyncOperationState> QueueOperation(std::function<void(AsyncOperationState&)> work);

}  // namespace Engine::detail
