/*
 * Checks float color arithmetic and the conversion between Color and the byte-based Color32. Lerp
 * and FromColor clamp what they are given, while LerpUnclamped and the operators let channels pass
 * 1.
 */
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Color, LerpCoversEveryChannelAndClamps) {
    const Color from = Color::Clear(), to = Color::White();
    EXPECT_EQ(Color::Lerp(from, to, 0.25f), Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Color::Lerp(from, to, 4.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2.0f, 2.0f, 2.0f, 2.0f));
}

TEST(Color, OperatorsWorkChannelByChannel) {
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(c * Color(0.5f, 1.0f, 0.0f, 0.5f), Color(0.1f, 0.4f, 0.0f, 0.4f));
    EXPECT_EQ(c * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(0.5f * c, c / 2.0f);
    EXPECT_EQ(c + c, Color(0.4f, 0.8f, 1.2f, 1.6f));
    EXPECT_EQ(c - c, Color::Clear());
    EXPECT_TRUE(c != Color(0.2f, 0.4f, 0.6f, 0.81f));
    EXPECT_EQ(Color(1, 0, 0), Color::Red());  // alpha defaults to opaque
}

TEST(Color32, FromColorClampsAndRoundsToTheNearestByte) {
    // 1.5 and -0.2 are clamped to 255 and 0, and 0.2 * 255 gives 51.
    EXPECT_EQ(Color32::FromColor(Color(1.5f, -0.2f, 0.2f, 1.0f)), Color32(255, 0, 51, 255));
    // 0.501 * 255 is about 127.76 and 0.499 * 255 about 127.25, so these land on either side of
    // the rounding point; truncation would give 127 for both.
    EXPECT_EQ(Color32::FromColor(Color(0.501f, 0.499f, 0.0f, 0.0f)), Color32(128, 127, 0, 0));
}

TEST(Color32, EveryByteSurvivesTheRoundTripThroughColor) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<uint8_t>(v);
        // Alpha runs opposite to the other channels, so mixing it up with one of them would fail
        // the comparison.
        const Color32 c(b, b, b, static_cast<uint8_t>(255 - v));
        EXPECT_EQ(Color32::FromColor(c.ToColor()), c) << v;
    }
    EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

}  // namespace
}  // namespace Engine
