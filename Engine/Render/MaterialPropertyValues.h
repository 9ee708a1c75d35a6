#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Texture.h"

namespace Engine::detail {

// Typed shader property values by id; shared by materials and property blocks.
// Each kind has its own table, so one id may hold a float and a colour at once.
struct MaterialPropertyValues {
    std::map<int32_t, float> floats;
    std::map<int32_t, int32_t> ints;
    std::map<int32_t, Color> colors;
    std::map<int32_t, Ref<Texture>> textures;
    std::map<int32_t, Vector2> offsets;
    std::map<int32_t, Vector2> scales;

    bool Empty() const noexcept {
        return floats.empty() && ints.empty() && colors.empty() && textures.empty() && offsets.empty() &&
               scales.empty();
    }
    void Clear() {
        floats.clear();
        ints.clear();
        colors.clear();
        textures.clear();
        offsets.clear();
        scales.clear();
    }
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, int32_t id) {
        auto it = map.find(id);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace Engine::detail
