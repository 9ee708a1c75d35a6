#pragma once

#include <cstring>

#include "Engine/Math/Color.h"

namespace Engine::detail {

// Four floats worked on together: a pixel's r, g, b, a in one register. Each operation is the
// IEEE operation of every lane, so a sum or product written with Float4 gives the same bits as
// the same expression written channel by channel on Color.
using Float4 = float __attribute__((vector_size(16)));

inline Float4 Load(const Color& c) {
    Float4 v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

inline void Store(Color& c, Float4 v) { std::memcpy(static_cast<void*>(&c), &v, sizeof v); }

inline Color ToColor(Float4 v) {
    Color c;
    Store(c, v);
    return c;
}

inline Float4 Splat(float f) { return Float4{f, f, f, f}; }

}  // namespace Engine::detail
