#pragma once

#include <cstdint>

namespace Engine {

// The engine's memory collection. Objects are freed when they are destroyed, so a full
// collection has nothing left to find; it only counts the requests, for diagnostics.
class GC {
public:
    GC() = delete;

    // A full, blocking collection (here: no work).
    static void Collect();
    // Collections requested in the running engine.
    static int32_t CollectionCount();
};

}  // namespace Engine
