/*
 * Turns a game object's destroyed event into a one-value stream; the component form finds its game
 * object and takes the same path.
 */
#include "Engine/Rx/DestroyTrigger.h"

#include <memory>

#include "Engine/Rx/Factories/Create.h"

namespace Engine::Rx {

Observable<Unit> OnDestroyAsObservable(const Ref<GameObject>& gameObject) {
    return Create<Unit>([gameObject](std::shared_ptr<IObserver<Unit>> observer) {
        // Resolved at each subscription, so an object destroyed after the stream was made takes
        // the immediate branch.
        GameObject* object = gameObject.Get();
        if (!object) {
            observer->OnNext(Unit{});
            observer->OnCompleted();
            return Disposable::Empty();
        }
        return object->Destroyed().Subscribe([observer] {
            observer->OnNext(Unit{});
            observer->OnCompleted();
        });
    });
}

Observable<Unit> OnDestroyAsObservable(const Ref<Component>& component) {
    Component* c = component.Get();
    return OnDestroyAsObservable(c ? c->gameObject() : Ref<GameObject>());
}

}  // namespace Engine::Rx
