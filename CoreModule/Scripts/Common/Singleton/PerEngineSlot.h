#pragma once

#include <cstdint>
#include <utility>

#include "Engine/Core/Runtime.h"

namespace OrvantaGames::Core::detail {

// A per-type static that belongs to one engine: read under a newer engine than the one it
// was written under, it gives its initial value again, so nothing leaks from one engine
// (one test host) to the next.
template <class V>
class PerEngineSlot {
public:
    V& Get() {
        Refresh();
        return _value;
    }
    void Set(V value) {
        Refresh();
        _value = std::move(value);
    }

private:
    void Refresh() {
        const uint64_t generation = Engine::detail::Runtime::Generation();
        if (generation != _generation) {
            _value = V{};
            _generation = generation;
        }
    }

    V _value{};
    uint64_t _generation = 0;
};

}  // namespace OrvantaGames::Core::detail
