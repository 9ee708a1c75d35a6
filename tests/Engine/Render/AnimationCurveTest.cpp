#include <gtest/gtest.h>

#include <limits>

#include "Engine/Render/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Length(), 0u);
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    AnimationCurve single{{1.0f, 3.0f}};
    EXPECT_EQ(single.Evaluate(-10.0f), 3.0f);
    EXPECT_EQ(single.Evaluate(10.0f), 3.0f);
}

TEST(AnimationCurve, HermiteSegmentsThroughTheKeys) {
    // Slopes of 1 at both ends of a rise of 1 over 1 s: the straight line.
    AnimationCurve line{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
    // Flat tangents: the smooth step 3t² − 2t³, and the end values held outside.
    AnimationCurve smooth{{0.0f, 0.0f}, {2.0f, 4.0f}};
    EXPECT_NEAR(smooth.Evaluate(0.5f), 4.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(1.0f), 2.0f, 1e-6f);
    EXPECT_EQ(smooth.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(smooth.Evaluate(3.0f), 4.0f);
    // Three keys: each segment uses its own pair.
    AnimationCurve three{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve{{2.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 9.0f}};
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].value, 2.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 7.0f), -1);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Keys().front().time, 1.0f);
}

}  // namespace
