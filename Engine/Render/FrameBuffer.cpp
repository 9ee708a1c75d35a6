/*
 * Keeps a picture as one row-major block of colours and reads, writes, blends, fills and copies
 * it. Single pixels are found at y * width + x, while Fill and the copy methods pass bands of rows
 * to RenderWorkers::For, each band writing only its own rows. Resize sets both sizes and the pixel
 * block together, and the index arithmetic elsewhere relies on their agreement.
 */
#include "Engine/Render/FrameBuffer.h"

#include "Engine/Render/RenderWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Engine {

namespace detail {

namespace {
constexpr std::size_t HugePage = std::size_t(2) << 20;
}

template <class T>
void* PictureAllocator<T>::AllocatePicture(std::size_t bytes) {
#ifdef __linux__
    if (bytes >= HugePage) {
        // aligned_alloc wants a size that is a multiple of the alignment, so 3 MiB is rounded up
        // to 4 MiB.
        const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        void* p = std::aligned_alloc(HugePage, rounded);
        if (!p) throw std::bad_alloc();
        // This is only a hint: if the kernel declines, the block still works on ordinary pages.
        madvise(p, rounded, MADV_HUGEPAGE);
        return p;
    }
#endif
    // malloc(0) may return null, which the next test would take for a failed allocation.
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

template <class T>
void PictureAllocator<T>::FreePicture(void* p, std::size_t) noexcept {
    std::free(p);
}

// The member bodies are visible only in this source file, so pictures of another element type need
// their own instantiation here.
template struct PictureAllocator<Color>;

}  // namespace detail

FrameBuffer::FrameBuffer(int32_t width, int32_t height, Color fill) { Resize(width, height, fill); }

void FrameBuffer::Resize(int32_t width, int32_t height, Color fill) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    // Widening before the multiplication keeps the count from overflowing 32 bits, as 50000 x
    // 50000 would.
    _pixels.assign(static_cast<std::size_t>(_width) * _height, fill);
}

Color FrameBuffer::GetPixel(int32_t x, int32_t y) const {
    // Must come before the clamps: with no pixels an upper bound could be -1, below the lower
    // bound, which std::clamp does not allow.
    if (_pixels.empty()) return Color::Clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

void FrameBuffer::SetPixel(int32_t x, int32_t y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * _width + x] = color;
}

void FrameBuffer::Fill(Color color) {
    RenderWorkers::For(_height, RenderWorkers::RowGrain(_width), [&](int32_t first, int32_t last) {
        std::fill(Row(first), Row(last), color);
    });
}

void FrameBuffer::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color color) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, _width);
    y1 = std::min(y1, _height);
    // After clipping x1 may lie left of x0; the max then gives an empty range instead of a
    // reversed one.
    for (int32_t y = y0; y < y1; ++y) std::fill(Row(y) + x0, Row(y) + std::max(x0, x1), color);
}

Color FrameBuffer::SamplePoint(float u, float v) const {
    if (_pixels.empty()) return Color::Clear();
    // At width 4, u = 1 gives column 4, which the clamp brings back to 3.
    const int32_t x = std::clamp(static_cast<int32_t>(std::floor(u * _width)), 0, _width - 1);
    const int32_t y = std::clamp(static_cast<int32_t>(std::floor(v * _height)), 0, _height - 1);
    return Row(y)[x];
}

void FrameBuffer::BlendPixel(int32_t x, int32_t y, Color src) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    Color& dst = _pixels[static_cast<std::size_t>(y) * _width + x];
    // Half-transparent red over opaque blue gives (0.5, 0, 0.5, 1). The colour is not divided by
    // the resulting alpha, so over an all-zero pixel the same red leaves (0.5, 0, 0, 0.5).
    const float k = 1.0f - src.a;
    dst = Color(src.r * src.a + dst.r * k, src.g * src.a + dst.g * k, src.b * src.a + dst.b * k, src.a + dst.a * k);
}

void FrameBuffer::CopyFrom(const FrameBuffer& source) {
    if (&source == this) return;
    // Taking the source's size makes the next test choose the plain copy.
    if (_pixels.empty()) Resize(source._width, source._height);
    if (source._width == _width && source._height == _height) {
        RenderWorkers::For(_height, RenderWorkers::RowGrain(_width), [&](int32_t first, int32_t last) {
            std::copy(source.Row(first), source.Row(last), Row(first));
        });
        return;
    }
    RenderWorkers::For(_height, RenderWorkers::RowGrain(_width), [&](int32_t first, int32_t last) {
        for (int32_t y = first; y < last; ++y) {
            // Sampling at pixel centres keeps the scaled picture aligned: from width 2 to 4,
            // column 1 has u = 0.375 and mixes 3/4 of source column 0 with 1/4 of column 1.
            const float v = (y + 0.5f) / _height;
            Color* row = Row(y);
            for (int32_t x = 0; x < _width; ++x) row[x] = source.SampleBilinear((x + 0.5f) / _width, v);
        }
    });
}

void FrameBuffer::CopyInto(const FrameBuffer& source, int32_t x, int32_t y) {
    const int32_t x0 = std::max(x, 0);
    // A source 4 wide placed at x = -1 covers columns 0 to 2 here and is read from its column 1
    // on.
    const int32_t x1 = std::min(x + source._width, _width);
    if (x1 <= x0) return;
    const int32_t y0 = std::max(y, 0);
    const int32_t y1 = std::min(y + source._height, _height);
    if (y1 <= y0) return;
    RenderWorkers::For(y1 - y0, RenderWorkers::RowGrain(x1 - x0), [&](int32_t first, int32_t last) {
        for (int32_t row = y0 + first; row < y0 + last; ++row) {
            const Color* from = source.Row(row - y) + (x0 - x);
            std::copy(from, from + (x1 - x0), Row(row) + x0);
        }
    });
}

void FrameBuffer::CopyFromRegion(const FrameBuffer& source, int32_t x, int32_t y) {
    RenderWorkers::For(_height, RenderWorkers::RowGrain(_width), [&](int32_t first, int32_t last) {
        for (int32_t row = first; row < last; ++row) {
            Color* to = Row(row);
            // GetPixel clamps, so parts of the region outside the source repeat its edge pixels;
            // an empty source gives clear.
            for (int32_t col = 0; col < _width; ++col) to[col] = source.GetPixel(x + col, y + row);
        }
    });
}

}  // namespace Engine
