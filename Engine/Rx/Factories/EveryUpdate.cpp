/*
 * Bridges the player loop to a stream: each subscription registers its own tick, whose callback
 * holds the observer.
 */
#include "Engine/Rx/Factories/EveryUpdate.h"

#include <memory>

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Time/Time.h"

namespace Engine::Rx {

Observable<int64_t> EveryUpdate() {
    return Create<int64_t>([](std::shared_ptr<IObserver<int64_t>> observer) {
        return PlayerLoop::AddUpdateTick([observer] { observer->OnNext(Time::FrameCount()); });
    });
}

}  // namespace Engine::Rx
