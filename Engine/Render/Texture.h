#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"  // ENGINE_TYPE_NAME
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"

namespace Engine {

// A 2D picture of RGBA pixels, row 0 at the bottom. An asset: the engine owns it.
class Texture final : public Object {
    ENGINE_TYPE_NAME("Engine.Texture")
public:
    // A texture of the given size, every pixel clear (0, 0, 0, 0). Sizes below 1 become 1.
    Texture(int32_t width, int32_t height);

    // Makes a texture owned by the running engine.
    static Ref<Texture> Create(int32_t width, int32_t height, std::string name = "");

    int32_t Width() const noexcept { return _width; }
    int32_t Height() const noexcept { return _height; }

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Color color);
    // Row-major from the bottom row; Width() * Height() entries.
    const std::vector<Color>& Pixels() const noexcept { return _pixels; }

private:
    int32_t _width;
    int32_t _height;
    std::vector<Color> _pixels;
};

}  // namespace Engine
