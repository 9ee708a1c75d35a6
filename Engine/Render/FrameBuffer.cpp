#include "Engine/Render/FrameBuffer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

FrameBuffer::FrameBuffer(int32_t width, int32_t height, Color fill) { Resize(width, height, fill); }

void FrameBuffer::Resize(int32_t width, int32_t height, Color fill) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _pixels.assign(static_cast<std::size_t>(_width) * _height, fill);
}

Color FrameBuffer::GetPixel(int32_t x, int32_t y) const {
    if (_pixels.empty()) return Color::Clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

void FrameBuffer::SetPixel(int32_t x, int32_t y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * _width + x] = color;
}

void FrameBuffer::Fill(Color color) { std::fill(_pixels.begin(), _pixels.end(), color); }

void FrameBuffer::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color color) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, _width);
    y1 = std::min(y1, _height);
    for (int32_t y = y0; y < y1; ++y) std::fill(Row(y) + x0, Row(y) + std::max(x0, x1), color);
}

Color FrameBuffer::SamplePoint(float u, float v) const {
    if (_pixels.empty()) return Color::Clear();
    const int32_t x = std::clamp(static_cast<int32_t>(std::floor(u * _width)), 0, _width - 1);
    const int32_t y = std::clamp(static_cast<int32_t>(std::floor(v * _height)), 0, _height - 1);
    return Row(y)[x];
}

void FrameBuffer::BlendPixel(int32_t x, int32_t y, Color src) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    Color& dst = _pixels[static_cast<std::size_t>(y) * _width + x];
    const float k = 1.0f - src.a;
    dst = Color(src.r * src.a + dst.r * k, src.g * src.a + dst.g * k, src.b * src.a + dst.b * k, src.a + dst.a * k);
}

void FrameBuffer::CopyFrom(const FrameBuffer& source) {
    if (&source == this) return;
    if (_pixels.empty()) Resize(source._width, source._height);
    if (source._width == _width && source._height == _height) {
        std::copy(source._pixels.begin(), source._pixels.end(), _pixels.begin());
        return;
    }
    for (int32_t y = 0; y < _height; ++y) {
        const float v = (y + 0.5f) / _height;
        Color* row = Row(y);
        for (int32_t x = 0; x < _width; ++x) row[x] = source.SampleBilinear((x + 0.5f) / _width, v);
    }
}

void FrameBuffer::CopyInto(const FrameBuffer& source, int32_t x, int32_t y) {
    const int32_t x0 = std::max(x, 0);
    const int32_t x1 = std::min(x + source._width, _width);
    if (x1 <= x0) return;
    for (int32_t row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        const Color* from = source.Row(row - y) + (x0 - x);
        std::copy(from, from + (x1 - x0), Row(row) + x0);
    }
}

void FrameBuffer::CopyFromRegion(const FrameBuffer& source, int32_t x, int32_t y) {
    for (int32_t row = 0; row < _height; ++row) {
        Color* to = Row(row);
        for (int32_t col = 0; col < _width; ++col) to[col] = source.GetPixel(x + col, y + row);
    }
}

}  // namespace Engine
