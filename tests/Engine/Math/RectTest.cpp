/*
 * Checks the edge rules of Rect, whose containment is half-open and whose overlap needs shared
 * area, then the values derived from its corner and size.
 */
#include "Engine/Math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, ContainsTheMinimumEdgesButNotTheMaximumEdges) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // Points with x = 10 or y = 5 are outside, so two rectangles sharing an edge do not both
    // contain a point on it.
    static constexpr Case cases[] = {
        {{0, 0}, true},      {{5, 2.5f}, true},    {{9.99f, 4.99f}, true}, {{10, 2}, false},
        {{5, 5}, false},     {{10, 5}, false},     {{-0.01f, 2}, false},  {{5, -0.01f}, false},
        {{0, 4.99f}, true},  {{9.99f, 0}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(Rect, OverlapsOnlyWhenInteriorsIntersect) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Rows are x, y, width, height. The third encloses r without any of its corners lying in r,
    // and {10, 0, 5, 5} merely touches an edge.
    static constexpr Case cases[] = {
        {{5, 5, 10, 10}, true},   {{2, 2, 1, 1}, true},    {{-5, -5, 20, 20}, true},
        {{10, 0, 5, 5}, false},   {{0, 10, 5, 5}, false},  {{-5, 0, 5, 5}, false},
        {{20, 20, 1, 1}, false},  {{9.9f, 9.9f, 1, 1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Overlap must not depend on which rectangle asks.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
    }
}

TEST(Rect, MinMaxRectAndDerivedValues) {
    // Arguments are two corners, not a size: width is 4 - (-2) = 6 and height is 9 - 1 = 8.
    const Rect r = Rect::MinMaxRect(-2, 1, 4, 9);
    EXPECT_FLOAT_EQ(r.x, -2);
    EXPECT_FLOAT_EQ(r.y, 1);
    EXPECT_FLOAT_EQ(r.width, 6);
    EXPECT_FLOAT_EQ(r.height, 8);
    EXPECT_FLOAT_EQ(r.XMin(), -2);
    EXPECT_FLOAT_EQ(r.XMax(), 4);
    EXPECT_FLOAT_EQ(r.YMin(), 1);
    EXPECT_FLOAT_EQ(r.YMax(), 9);
    EXPECT_EQ(r.Center(), Vector2(1, 5));
    EXPECT_EQ(r.Position(), Vector2(-2, 1));
    EXPECT_EQ(r.Size(), Vector2(6, 8));
}

}  // namespace
}  // namespace Engine
