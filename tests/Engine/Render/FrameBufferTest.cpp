/*
 * Checks sampling, blending and copying on pixel buffers, and the PNG encoding of a buffer. Most
 * tests start from Quad, whose four pixels all differ, so a flipped row or swapped column shows up
 * as a wrong colour. Row 0 is the bottom of a buffer but the last row of a PNG, and the encoder
 * test decodes its output with libpng to check that turn.
 */
#include <gtest/gtest.h>

#include <png.h>

#include "Engine/Core/Exception.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PngWriter.h"

namespace {

using Engine::Color;
using Engine::FrameBuffer;

// 2 x 2: bottom row red, green; top row blue, white.
FrameBuffer Quad() {
    FrameBuffer b(2, 2);
    b.SetPixel(0, 0, Color::Red());
    b.SetPixel(1, 0, Color::Green());
    b.SetPixel(0, 1, Color::Blue());
    b.SetPixel(1, 1, Color::White());
    return b;
}

TEST(FrameBuffer, BilinearSamplingHitsPixelCentresAndClampsAtEdges) {
    const FrameBuffer b = Quad();
    struct Case {
        float u, v;
        Color expected;
    };
    // With two pixels a side the centres lie at 0.25 and 0.75. At (0.5, 0.5) all four weigh a
    // quarter, so each colour channel is (1 + 1) / 4 = 0.5. Coordinates outside 0 to 1 take the
    // edge pixel and do not wrap.
    const Case cases[] = {
        {0.25f, 0.25f, Color::Red()},
        {0.75f, 0.75f, Color::White()},
        {0.5f, 0.25f, Color(0.5f, 0.5f, 0, 1)},
        {0.5f, 0.5f, Color(0.5f, 0.5f, 0.5f, 1)},
        {-3.0f, 0.0f, Color::Red()},
        {2.0f, 2.0f, Color::White()},
    };
    for (const auto& c : cases) EXPECT_EQ(b.SampleBilinear(c.u, c.v), c.expected) << c.u << "," << c.v;
    EXPECT_EQ(b.SamplePoint(0.9f, 0.1f), Color::Green());
}

TEST(FrameBuffer, BlendPixelIsSourceOver) {
    FrameBuffer b(1, 1, Color(0, 0, 1, 1));
    b.BlendPixel(0, 0, Color(1, 0, 0, 0.25f));
    // Red is 1 * 0.25, blue 1 * (1 - 0.25), and alpha 0.25 + 1 * 0.75 = 1.
    EXPECT_EQ(b.GetPixel(0, 0), Color(0.25f, 0, 0.75f, 1));
    b.BlendPixel(5, 5, Color::White());  // outside: ignored
}

TEST(FrameBuffer, CopiesScaleAndPlaceRegions) {
    FrameBuffer big(4, 4, Color::Black());
    big.CopyInto(Quad(), 3, 3);  // clipped to one pixel
    EXPECT_EQ(big.GetPixel(3, 3), Color::Red());
    EXPECT_EQ(big.GetPixel(2, 3), Color::Black());

    FrameBuffer region(2, 1);
    // The destination's own 2 x 1 size decides how much is taken, starting at the source's pixel
    // (0, 1).
    region.CopyFromRegion(Quad(), 0, 1);
    EXPECT_EQ(region.GetPixel(0, 0), Color::Blue());
    EXPECT_EQ(region.GetPixel(1, 0), Color::White());

    FrameBuffer scaled(4, 4);
    scaled.CopyFrom(Quad());
    EXPECT_EQ(scaled.GetPixel(0, 0), Color::Red());
    EXPECT_EQ(scaled.GetPixel(3, 3), Color::White());
}

TEST(PngWriter, WritesTopRowFirstAsEightBitRgba) {
    FrameBuffer b = Quad();
    // Becomes 255, 128, 0, 128: 0.5 * 255 = 127.5 rounds up.
    b.SetPixel(1, 1, Color(2.0f, 0.5f, -1.0f, 0.5f));  // clamped, rounded
    const auto bytes = Engine::PngWriter::Encode(b);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Set after the header is read, since that call fills in the file's own format; PNG_IMAGE_SIZE
    // and the final read both go by this value.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 2u);
    // File order: top row (blue, the clamped colour), then bottom row (red, green).
    const std::vector<uint8_t> expected = {0, 0, 255, 255, 255, 128, 0, 128, 255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(pixels, expected);
    EXPECT_THROW(Engine::PngWriter::Encode(FrameBuffer()), Engine::ArgumentException);
}

}  // namespace
