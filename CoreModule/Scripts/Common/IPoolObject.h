#pragma once

#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"

namespace OrvantaGames::Core {

// A pooled copy that asks to go back to its pool: each signal on ReturnInstanceSubject makes
// the pool that handed it out take it back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual Engine::Rx::Subject<Engine::Rx::Unit>& ReturnInstanceSubject() = 0;
};

}  // namespace OrvantaGames::Core
