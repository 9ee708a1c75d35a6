#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

// The threads the renderer spreads the rows or tiles of a frame over.
//
// For cuts [0, count) into pieces of `grain` (the last may be shorter), a cut that depends on
// count and grain only, never on the number of threads; each piece runs exactly once, on one
// thread. So long as pieces write disjoint pixels and read only what no piece writes, the
// picture is the same, bit for bit, whatever the thread count. For returns only after every
// piece has ended: no worker touches a picture after the call that drew it returns.
//
// Called from the main thread. A For called from inside a piece runs its pieces in place, on
// the thread of that piece. Workers are started on the first For that has more than one
// piece, and stopped at exit or when the thread count is lowered.
class RenderWorkers {
public:
    // Threads that draw, the calling thread included: at least 1. By default the hardware's
    // thread count.
    static int32_t ThreadCount();
    // Below 1 becomes 1: everything runs on the calling thread.
    static void SetThreadCount(int32_t count);

    // Runs body(begin, end) over [0, count) in pieces of at most grain (below 1 becomes 1). The
    // first exception a piece throws is rethrown here, after every piece has ended.
    template <class Body>
    static void For(int32_t count, int32_t grain, Body&& body) {
        using B = std::remove_reference_t<Body>;
        Run(count, grain,
            [](void* b, int32_t begin, int32_t end) { (*static_cast<B*>(b))(begin, end); },
            const_cast<void*>(static_cast<const void*>(&body)));
    }

    // Grain for rows of `width` pixels: enough rows for a piece to be worth a thread's while.
    static int32_t RowGrain(int32_t width);

private:
    using Piece = void (*)(void*, int32_t, int32_t);
    static void Run(int32_t count, int32_t grain, Piece piece, void* body);
};

}  // namespace Engine
