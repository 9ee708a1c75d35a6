/*
 * Checks that Vector4 treats w as a full component in comparison, length and interpolation, and
 * how it converts to and from Vector3.
 */
#include "Engine/Math/Vector4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector4, ConvertsToAndFromVector3) {
    // Unless given, w is 0, so a translation matrix would leave the converted vector unmoved.
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).ToVector3(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector4, EqualityAndLengthIncludeW) {
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 1.0f) != Vector4::Zero());
    EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).Magnitude(), 2.0f);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 5.0f).Normalized(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // A t of 3 clamps to 1.
    EXPECT_EQ(Vector4::Lerp(Vector4::Zero(), Vector4::One(), 3.0f), Vector4::One());
}

}  // namespace
}  // namespace Engine
