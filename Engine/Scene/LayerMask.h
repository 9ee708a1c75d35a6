#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of layers as bits (bit n is layer n), with look-ups of the layer names that
// ProjectSettings gives.
struct LayerMask {
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}
    constexpr operator int32_t() const noexcept { return value; }

    // The index of a named layer, or -1 when no layer has that name.
    static int32_t NameToLayer(std::string_view name);
    // The name of a layer; empty when it has none.
    static std::string LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace Engine
