#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Resources/AsyncOperation.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// Awaits an engine operation (a resource request, a scene load or unload, the release of
// unused assets). The task completes at the frame point where the operation finishes, or at
// once when it is already done. A cancelled token fails the task with OperationCanceledException
// (at once when already cancelled); the operation itself goes on.
Task<> ToTask(const AsyncOperation& operation, CancellationToken token = {});
// The loaded asset of a resource request (none when nothing of the asked type was there).
Task<Ref<Object>> ToTask(const ResourceRequest& request, CancellationToken token = {});

}  // namespace Engine
