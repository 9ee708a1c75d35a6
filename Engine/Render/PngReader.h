#pragma once

#include <filesystem>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"

namespace Engine {

// PNG decoding into textures. Every PNG colour type and depth is read as 8-bit RGBA, each
// channel c becoming c / 255; the file's first row becomes the texture's top row.
//
// PNG files under Resources/ are sprite assets: Resources::Load<Sprite>("UI/icon") loads
// "UI/icon.png" as a sprite of its whole picture (pivot at its centre, 100 pixels per unit),
// named after the file; a texture field or Load<Texture> of the same path gives the sprite's
// texture. A file that is no PNG fails with FormatException naming it.
class PngReader {
public:
    // A texture owned by the running engine; FormatException when the file cannot be read.
    static Ref<Texture> Read(const std::filesystem::path& path, std::string_view name = "");
    // From bytes in memory; FormatException when they are no PNG.
    static Ref<Texture> Decode(const void* bytes, std::size_t size, std::string_view name = "");
};

}  // namespace Engine
