#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"

namespace Engine::Rx {

// The destroy trigger of a scene object: delivers one Unit and completes when the object is
// really destroyed (at the end of the frame for Destroy, after its components' OnDestroy),
// inside the engine's destruction. For an object that is none or already destroyed, each
// subscriber gets the Unit and the completion at once, inside Subscribe. An object whose
// destruction is only requested still counts as alive.
Observable<Unit> OnDestroyAsObservable(const Ref<GameObject>& gameObject);
// The destroy trigger of the component's scene object.
Observable<Unit> OnDestroyAsObservable(const Ref<Component>& component);

}  // namespace Engine::Rx
