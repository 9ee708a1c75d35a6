#include "Engine/Random/Random.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

struct GeneratorState {
    uint64_t seed = 0;
    std::array<uint32_t, 4> s{};
};

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Fill(GeneratorState& state, uint64_t seed) {
    state.seed = seed;
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state.s = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
               static_cast<uint32_t>(b >> 32)};
    // xoshiro must never run from the all-zero state, however unlikely the seed that gives it.
    if (state.s == std::array<uint32_t, 4>{}) state.s[0] = 1;
}

GeneratorState& State() {
    static GeneratorState state = [] {
        GeneratorState initial;
        Fill(initial, 0);
        return initial;
    }();
    return state;
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// One step of xoshiro128**.
uint32_t Next() {
    auto& s = State().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

}  // namespace

void Random::InitState(uint64_t seed) { Fill(State(), seed); }

uint64_t Random::Seed() { return State().seed; }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-and-shift with rejection of the biased low products (Lemire), so every
    // value of the span is equally likely.
    uint64_t product = static_cast<uint64_t>(Next()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = Value();
    // Computed in double so that wide bounds do not overflow, then kept inside the
    // bounds against rounding.
    const auto result = static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
    return std::clamp(result, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    // The top 24 bits over 2^24 - 1: exact in a float, and both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

}  // namespace Engine
