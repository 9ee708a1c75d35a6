/*
 * Stores a picture as one row-major array of colours, clamping sizes and coordinates so that every
 * access lands on a real pixel.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace Engine {

// _pixels is sized from the members, already raised to at least 1, so a 0 by 5 texture gets 5
// pixels.
Texture::Texture(int32_t width, int32_t height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color::Clear()) {}

Ref<Texture> Texture::Create(int32_t width, int32_t height, std::string name) {
    auto texture = std::make_unique<Texture>(width, height);
    texture->SetName(std::move(name));
    return Ref<Texture>(static_cast<Texture*>(detail::Runtime::Current().AdoptAsset(std::move(texture))));
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // In a texture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int32_t x, int32_t y, Color color) {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
}

}  // namespace Engine
