/*
 * Decodes PNG data through libpng's simplified API and copies the pixels into an engine texture.
 * Read loads a whole file into memory and passes it to Decode, which expands it to 8-bit RGBA and
 * leaves the vertical flip to FromImage. A static object registers the ".png" resource loader at
 * start-up, and that loader goes through Read as well, wrapping the texture in a sprite.
 */
#include "Engine/Render/PngReader.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

// Expects tightly packed RGBA rows, top row first. Rows are mirrored because y = 0 is the
// texture's bottom row: with height 4, file row 0 goes to y = 3 and row 3 to y = 0.
Ref<Texture> FromImage(png_image& image, const std::vector<uint8_t>& rgba, std::string_view name) {
    const auto width = static_cast<int32_t>(image.width);
    const auto height = static_cast<int32_t>(image.height);
    auto texture = Texture::Create(width, height, std::string(name));
    for (int32_t row = 0; row < height; ++row) {
        // The cast widens the product before it is formed; a large picture's byte offset would
        // overflow 32-bit arithmetic.
        const uint8_t* p = rgba.data() + static_cast<std::size_t>(row) * width * 4;
        const int32_t y = height - 1 - row;
        for (int32_t x = 0; x < width; ++x, p += 4) {
            texture->SetPixel(x, y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f));
        }
    }
    return texture;
}

std::string Describe(const png_image& image) { return image.message[0] ? std::string(": ") + image.message : ""; }

// Loads Resources/....png files as sprites.
struct PngSpriteLoader {
    PngSpriteLoader() {
        Resources::RegisterLoader(".png", [](const AssetFile& file) -> std::unique_ptr<Object> {
            const std::string name = file.file.stem().string();
            Ref<Texture> texture = PngReader::Read(file.file, name);
            auto sprite = std::make_unique<Sprite>(
                texture, Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                Vector2(0.5f, 0.5f), 100.0f);
            sprite->SetName(name);
            return sprite;
        });
    }
};
// Exists for its constructor, which does the registration during static initialisation.
const PngSpriteLoader pngSpriteLoader;

}  // namespace

// The simplified API works in two steps: the header is read first, which gives the size of the
// buffer, then the pixels are decoded into it. Each failure path builds its message and frees the
// image before throwing.
Ref<Texture> PngReader::Decode(const void* bytes, std::size_t size, std::string_view name) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        const std::string why = Describe(image);
        png_image_free(&image);
        throw FormatException("The picture '" + std::string(name) + "' is no PNG" + why + ".");
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from it: a 4 x 2 picture
    // needs 4 * 2 * 4 = 32 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (image.width == 0 || image.height == 0 || !png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        const std::string why = Describe(image);
        png_image_free(&image);
        throw FormatException("The picture '" + std::string(name) + "' could not be decoded" + why + ".");
    }
    return FromImage(image, rgba, name);
}

Ref<Texture> PngReader::Read(const std::filesystem::path& path, std::string_view name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FormatException("The picture file '" + path.string() + "' cannot be read.");
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return Decode(bytes.data(), bytes.size(), name.empty() ? path.stem().string() : name);
    } catch (const FormatException&) {
        // Replaces Decode's message, which names only the picture, with one that gives the path.
        throw FormatException("The picture file '" + path.string() + "' is no readable PNG.");
    }
}

}  // namespace Engine
