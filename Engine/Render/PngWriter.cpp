/*
 * Turns a frame buffer into PNG bytes with libpng's row-based writer and optionally stores them in
 * a file. Encode first converts the picture to 8-bit rows in top-down order, then lets libpng push
 * its output through AppendBytes into a vector. Write calls Encode before it touches the disk, so
 * a picture that cannot be encoded leaves an existing file as it was.
 */
#include "Engine/Render/PngWriter.h"

#include <fstream>
#include <png.h>

#include "Engine/Core/Exception.h"
#include "Engine/Math/Color32.h"

namespace Engine {

namespace {

// The io pointer is the output vector that Encode hands to png_set_write_fn; libpng calls this
// repeatedly, and each piece goes at the end.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but passing null instead would make libpng use its default flush,
// which treats the io pointer as a FILE*.
void NoFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const FrameBuffer& picture) {
    if (picture.Empty()) throw ArgumentException("An empty picture cannot be encoded.");
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    for (int32_t y = 0; y < height; ++y) {
        // The buffer's last row is the top of the picture: with height 3, file row 0 comes from
        // buffer row 2.
        const Color* src = picture.Row(height - 1 - y);
        uint8_t* dst = rows.data() + static_cast<std::size_t>(y) * width * 4;
        for (int32_t x = 0; x < width; ++x) {
            const Color32 c = Color32::FromColor(src[x]);
            dst[x * 4 + 0] = c.r;
            dst[x * 4 + 1] = c.g;
            dst[x * 4 + 2] = c.b;
            dst[x * 4 + 3] = c.a;
        }
    }

    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) throw IOException("The PNG encoder could not start.");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw IOException("The PNG encoder could not start.");
    }
    // libpng takes an array of row pointers. They point into rows, which must stay alive and
    // unresized until png_write_image is done.
    std::vector<png_bytep> pointers(height);
    for (int32_t y = 0; y < height; ++y) pointers[y] = rows.data() + static_cast<std::size_t>(y) * width * 4;
    // libpng reports failures by jumping back here; nothing with a destructor is made in between.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw IOException("The PNG encoder failed.");
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void PngWriter::Write(const FrameBuffer& picture, const std::filesystem::path& path) {
    const auto bytes = Encode(picture);
    std::error_code ec;
    // A failure to create the folder is not reported here; it shows up as the failed open below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw IOException("Cannot write " + path.string() + ".");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw IOException("Cannot write " + path.string() + ".");
}

}  // namespace Engine
