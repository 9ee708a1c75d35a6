#pragma once

#include <cstdint>

namespace Engine {

// The engine's one source of random numbers: a xoshiro128** generator whose state is
// filled from a 64-bit seed by splitmix64. The same seed gives the same sequence of
// draws on every machine, so a run replays exactly. Before the first InitState the
// generator is in the state InitState(0) gives. Main thread only.
class Random {
public:
    // Restarts the sequence from seed.
    static void InitState(uint64_t seed);
    // The seed of the last InitState (0 before the first).
    static uint64_t Seed();

    // A uniform integer in [minInclusive, maxExclusive); minInclusive when
    // maxExclusive <= minInclusive (and then no number is drawn).
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A uniform float between the two bounds, both included; the bounds may come in
    // either order.
    static float Range(float minInclusive, float maxInclusive);
    // A uniform float in [0, 1], both ends included.
    static float Value();
};

}  // namespace Engine
