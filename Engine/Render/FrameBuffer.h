#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Float4.h"

namespace Engine {

namespace detail {
// Allocates large pictures on huge pages where the system offers them: samples that wander
// over a whole picture (turned, zoomed) then miss the address cache far less often.
template <class T>
struct PictureAllocator {
    using value_type = T;
    PictureAllocator() = default;
    template <class U>
    PictureAllocator(const PictureAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocatePicture(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreePicture(p, n * sizeof(T)); }
    friend bool operator==(const PictureAllocator&, const PictureAllocator&) { return true; }

    static void* AllocatePicture(std::size_t bytes);
    static void FreePicture(void* p, std::size_t bytes) noexcept;
};
}  // namespace detail

// A picture of float RGBA pixels that cameras, canvases and pixel programs draw into.
// Row 0 is the bottom row, as in screen coordinates. Texture coordinates (u, v) run from
// (0, 0) at the bottom-left corner to (1, 1) at the top-right; pixel (x, y) has its centre
// at ((x + 0.5) / width, (y + 0.5) / height). A plain value: copying copies the pixels.
class FrameBuffer {
public:
    FrameBuffer() = default;
    // Sizes below 0 become 0; every pixel starts as fill.
    FrameBuffer(int32_t width, int32_t height, Color fill = Color::Clear());

    int32_t Width() const noexcept { return _width; }
    int32_t Height() const noexcept { return _height; }
    bool Empty() const noexcept { return _pixels.empty(); }
    // Changes the size; the pixels become fill. Keeps the memory when the size is unchanged.
    void Resize(int32_t width, int32_t height, Color fill = Color::Clear());

    // Coordinates outside the picture are clamped to its edge.
    Color GetPixel(int32_t x, int32_t y) const;
    // Coordinates outside the picture are ignored.
    void SetPixel(int32_t x, int32_t y, Color color);

    Color* Row(int32_t y) noexcept { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    const Color* Row(int32_t y) const noexcept { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    Color* Data() noexcept { return _pixels.data(); }
    const Color* Data() const noexcept { return _pixels.data(); }

    void Fill(Color color);
    // Fills the pixels whose centres lie in [x0, x1) x [y0, y1), clipped to the picture.
    void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color color);

    // Bilinear sample at (u, v) with clamp-to-edge addressing. Inline: pixel programs call it
    // for every sample.
    Color SampleBilinear(float u, float v) const { return detail::ToColor(SampleBilinear4(u, v)); }
    // The same sample as four lanes (r, g, b, a).
    detail::Float4 SampleBilinear4(float u, float v) const {
        if (_pixels.empty()) return detail::Float4{};
        // Position in pixel units relative to pixel centres, kept in a range ints can hold.
        const float fx = Clamp(u * static_cast<float>(_width) - 0.5f);
        const float fy = Clamp(v * static_cast<float>(_height) - 0.5f);
        int32_t x0 = FloorToInt(fx);
        int32_t y0 = FloorToInt(fy);
        const float tx = fx - static_cast<float>(x0);
        const float ty = fy - static_cast<float>(y0);
        int32_t x1 = x0 + 1;
        int32_t y1 = y0 + 1;
        x0 = x0 < 0 ? 0 : (x0 >= _width ? _width - 1 : x0);
        x1 = x1 < 0 ? 0 : (x1 >= _width ? _width - 1 : x1);
        y0 = y0 < 0 ? 0 : (y0 >= _height ? _height - 1 : y0);
        y1 = y1 < 0 ? 0 : (y1 >= _height ? _height - 1 : y1);
        const Color* r0 = Row(y0);
        const Color* r1 = Row(y1);
        const float wa = (1.0f - tx) * (1.0f - ty);
        const float wb = tx * (1.0f - ty);
        const float wc = (1.0f - tx) * ty;
        const float wd = tx * ty;
        return detail::Load(r0[x0]) * wa + detail::Load(r0[x1]) * wb + detail::Load(r1[x0]) * wc +
               detail::Load(r1[x1]) * wd;
    }
    Color SampleBilinear(Vector2 uv) const { return SampleBilinear(uv.x, uv.y); }
    // The pixel whose area holds (u, v), clamped to the edge.
    Color SamplePoint(float u, float v) const;

    // Source-over blending of color onto pixel (x, y): rgb = src.rgb * src.a + dst.rgb * (1 - src.a),
    // a = src.a + dst.a * (1 - src.a). Coordinates outside the picture are ignored.
    void BlendPixel(int32_t x, int32_t y, Color color);

    // Copies source into this picture, scaling with bilinear sampling when the sizes differ
    // (this picture keeps its size; an empty one takes the source's size).
    void CopyFrom(const FrameBuffer& source);
    // Copies source 1:1 into the rectangle at (x, y), clipped to this picture.
    void CopyInto(const FrameBuffer& source, int32_t x, int32_t y);
    // Copies the rectangle at (x, y) of source, of this picture's size, into this picture.
    void CopyFromRegion(const FrameBuffer& source, int32_t x, int32_t y);

private:
    // NaN goes to the lower bound.
    static float Clamp(float f) { return f > -1.0e6f ? (f < 1.0e6f ? f : 1.0e6f) : -1.0e6f; }
    // floor for values of Clamp's range, without a library call.
    static int32_t FloorToInt(float f) {
        const int32_t i = static_cast<int32_t>(f);
        return i - (f < static_cast<float>(i) ? 1 : 0);
    }

    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<Color, detail::PictureAllocator<Color>> _pixels;
};

}  // namespace Engine
