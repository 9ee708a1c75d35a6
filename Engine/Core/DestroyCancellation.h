#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

// The destroy token of an engine object: cancelled when the object is really destroyed
// (at the end of the frame for Destroy; with its scene object for a component), inside
// the engine's destruction. Every call for the same live object gives the same token. For an object that is none or
// already destroyed it is an already-cancelled token. An object whose destruction is only
// requested still counts as alive. Needs a running engine.
CancellationToken GetCancellationTokenOnDestroy(const Ref<Component>& component);
CancellationToken GetCancellationTokenOnDestroy(const Ref<GameObject>& gameObject);

}  // namespace Engine
