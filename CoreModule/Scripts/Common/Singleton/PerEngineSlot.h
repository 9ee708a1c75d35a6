#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "Engine/Core/Runtime.h"

namespace OrvantaGames::Core::detail {

// A per-type static that belongs to one engine: read under a newer engine than the one it
// was written under, it gives its initial value again, so nothing leaks from one engine
// (one test host) to the next.
//
// The value is never destroyed, not even at exit: a host that ends after the program's static
// objects (one held by another static) still finds its slots, as its objects' callbacks read them.
template <class V>
class PerEngineSlot {
public:
    PerEngineSlot() { new (&_storage.value) V{}; }
    ~PerEngineSlot() {}
    PerEngineSlot(const PerEngineSlot&) = delete;
    PerEngineSlot& operator=(const PerEngineSlot&) = delete;

    V& Get() {
        Refresh();
        return _storage.value;
    }
    void Set(V value) {
        Refresh();
        _storage.value = std::move(value);
    }

private:
    void Refresh() {
        const uint64_t generation = Engine::detail::Runtime::Generation();
        if (generation != _generation) {
            _storage.value = V{};
            _generation = generation;
        }
    }

    union Storage {
        Storage() {}
        ~Storage() {}
        V value;
    } _storage;
    uint64_t _generation = 0;
};

}  // namespace OrvantaGames::Core::detail
