#pragma once

// The whole task layer: tasks, completion sources, cancellation, frame waits and combinators.
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WhenAny.h"
