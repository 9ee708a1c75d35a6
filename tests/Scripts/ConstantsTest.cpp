#include <gtest/gtest.h>

#include <cstdint>

#include "Engine/Core/EnumTraits.h"
#include "Scripts/Constants.h"

namespace {

using OrvantaGames::Brimwald::Constants;
using Mystery = Constants::MysteryType;

TEST(Constants, ToNumberGivesTheOneBasedBitOfEveryPuzzle) {
    struct Case {
        Mystery mystery;
        int32_t number;
    };
    const Case cases[] = {
        {Mystery::None, 0},
        {Mystery::ColorGhost, 1},
        {Mystery::CrashBox, 2},
        {Mystery::ColorCandle, 3},
        {Mystery::OpenTreasure, 4},
        {Mystery::MakeChainBucket, 5},
        {Mystery::PollBone, 6},
        {Mystery::HangChainBucket, 7},
        {Mystery::MakeWaterInBarrel, 8},
        {Mystery::CleanGrave, 9},
        {Mystery::InvokeCrystalGrave, 10},
        {Mystery::PumpkinDirection, 11},
        {Mystery::CandleDirection, 12},
        {Mystery::HatColor, 13},
        {Mystery::CollectShineEyes, 14},
        {Mystery::PumpkinColorEyes, 15},
        {Mystery::ColorCharcters, 16},
        {Mystery::Ramp, 17},
        {Mystery::GhostMovement, 18},
        {Mystery::DigSand, 19},
        {Mystery::ArrowBallon, 20},
        {Mystery::CollectFood, 21},
        {Mystery::BlackWhiteStick, 23},
        {Mystery::PumpkinCookieButton, 24},
        {Mystery::MakeSkull, 25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::ToNumber(c.mystery), c.number) << Engine::EnumToString(c.mystery);
    }
    EXPECT_EQ(Engine::EnumTraits<Mystery>::Values().size(), std::size(cases));
}

TEST(Constants, ToNumberTakesTheLowestOfBitsZeroToSixtyOne) {
    struct Case {
        uint64_t bits;
        int32_t number;
    };
    const Case cases[] = {
        {(uint64_t{1} << 21), 22},                       // a bit without a puzzle still counts
        {(uint64_t{1} << 24) | (uint64_t{1} << 3), 4},   // several puzzles: the lowest
        {(uint64_t{1} << 61), 62},
        {(uint64_t{1} << 62), 0},                        // bits 62 and 63 are not looked at
        {(uint64_t{1} << 63), 0},
        {(uint64_t{1} << 63) | (uint64_t{1} << 5), 6},
        {~uint64_t{0}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::ToNumber(static_cast<Mystery>(c.bits)), c.number) << std::hex << c.bits;
    }
    EXPECT_EQ(Constants::ToNumber(Mystery::ColorGhost | Mystery::MakeSkull), 1);
}

}  // namespace
