/*
 * Pins the numbers behind the Constants enumerations and the answers of its lookup functions.
 * Puzzles are bit flags, so one value can hold several of them or none: ToNumber reduces it to the
 * one-based position of its lowest bit, while the title lookup accepts a single exact flag. The
 * tests share no state and can run in any order. The loops stream the current case into the
 * failure message, because the line alone would not tell which row failed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Engine/Core/EnumTraits.h"
#include "Scripts/Constants.h"

namespace {

using OrvantaGames::Brimwald::Constants;
using Mystery = Constants::MysteryType;

// The table skips 22 because no puzzle owns bit 21. Flag and number are different things:
// ColorCandle is the flag 4, which is bit 2, and its number is 3.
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
    // A puzzle added to the enumeration without a row above makes the two counts differ, so the
    // table cannot fall behind unnoticed.
    EXPECT_EQ(Engine::EnumTraits<Mystery>::Values().size(), std::size(cases));
}

TEST(Constants, ToNumberTakesTheLowestOfBitsZeroToSixtyOne) {
    struct Case {
        uint64_t bits;
        int32_t number;
    };
    // The number is the bit's position plus one. With bits 24 and 3 set, bit 3 is the lowest and
    // gives 4; with bits 63 and 5 set, bit 63 is passed over and bit 5 gives 6.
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
        // The cast makes values that have no enumerator, so a failure prints their bits in
        // hexadecimal instead of a name.
        EXPECT_EQ(Constants::ToNumber(static_cast<Mystery>(c.bits)), c.number) << std::hex << c.bits;
    }
    EXPECT_EQ(Constants::ToNumber(Mystery::ColorGhost | Mystery::MakeSkull), 1);
}

}  // namespace

namespace {

using OrvantaGames::Brimwald::Constants;

// Data records refer to cuts and items by these numbers, so inserting or reordering an enumerator
// would make existing records mean something else without any build error.
TEST(Constants, StoredNumbersOfTheEnumerations) {
    using Cut = Constants::CameraCutType;
    using Se = Constants::SeType;
    EXPECT_EQ(static_cast<int>(Cut::DungeonStart), 1);
    EXPECT_EQ(static_cast<int>(Cut::Area2Start), 50);
    // Last is smaller than Cut72, so it is not the upper end of the enumeration and cannot bound a
    // loop over the cuts.
    EXPECT_EQ(static_cast<int>(Cut::Last), 61);
    EXPECT_EQ(static_cast<int>(Cut::Cut72), 72);
    EXPECT_EQ(Engine::EnumTraits<Cut>::Values().size(), 73u);
    EXPECT_EQ(static_cast<int>(Se::Click02), 1);
    EXPECT_EQ(static_cast<int>(Se::Clear02), 8);
    EXPECT_EQ(static_cast<int>(Se::ClickObjectControl), 36);
    EXPECT_EQ(static_cast<int>(Se::FootStep), 38);
    EXPECT_EQ(static_cast<int>(Se::CloseDialog02), 46);
    EXPECT_EQ(Engine::EnumTraits<Se>::Values().size(), 48u);
    EXPECT_EQ(static_cast<int>(Constants::InventoryStockType::Sickle), 17);
    EXPECT_EQ(static_cast<int>(Constants::UseItemType::UseDessertBone), 8);
    EXPECT_EQ(static_cast<int>(Constants::DialogType::Clear), 11);
}

TEST(Constants, StageLookups) {
    for (auto cut : Engine::EnumTraits<Constants::CameraCutType>::Values()) {
        EXPECT_EQ(Constants::GetStageType(cut), Constants::StageType::Area2) << Engine::EnumToString(cut);
    }
    // Title and Area1 share 0, so the number cannot be turned back into a stage.
    EXPECT_EQ(Constants::GetActualStageTypeInt(Constants::StageType::Title), 0);
    EXPECT_EQ(Constants::GetActualStageTypeInt(Constants::StageType::Area1), 0);
    EXPECT_EQ(Constants::GetActualStageTypeInt(Constants::StageType::Area6), 5);
}

TEST(Constants, MagicSoundsOfItemsOneToFive) {
    using Item = Constants::InventoryStockType;
    using Se = Constants::SeType;
    struct Case {
        int item;
        Se in, out;
    };
    // Rows 0 and 6 lie just outside the range that has sounds, so a range check that is off by one
    // at either end fails here.
    const Case cases[] = {
        {-1, Se::None, Se::None},          {0, Se::None, Se::None},
        {1, Se::FireIn01, Se::FireOut01},  {2, Se::WaterIn01, Se::WaterOut01},
        {3, Se::AnalyzeIn01, Se::AnalyzeOut01}, {4, Se::AlchemyIn01, Se::AlchemyOut01},
        {5, Se::FloatIn01, Se::FloatOut01}, {6, Se::None, Se::None},
        {17, Se::None, Se::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::GetMagicInSeType(static_cast<Item>(c.item)), c.in) << c.item;
        EXPECT_EQ(Constants::GetMagicOutSeType(static_cast<Item>(c.item)), c.out) << c.item;
        EXPECT_FALSE(Constants::IsMagic(static_cast<Item>(c.item)));
        EXPECT_EQ(Constants::GetScreenFxType(static_cast<Item>(c.item)), Constants::ScreenFxType::None);
    }
}

TEST(Constants, MysteryTitlesMatchOnlyWholeOneBitValues) {
    using Mystery = Constants::MysteryType;
    EXPECT_EQ(Constants::GetMysteryTitleText(Mystery::ColorGhost), "お化けの帽子");
    EXPECT_EQ(Constants::GetMysteryTitleText(Mystery::CollectFood), "落書きを消す");
    EXPECT_EQ(Constants::GetMysteryTitleText(Mystery::MakeSkull), "骸骨を完成する");
    EXPECT_EQ(Constants::GetMysteryTitleText(Mystery::None), "");
    // The value 3 is ColorGhost and CrashBox together. ToNumber would pick the lower bit and give
    // 1, but the title lookup has no entry for a combination.
    EXPECT_EQ(Constants::GetMysteryTitleText(static_cast<Mystery>(3)), "");
    EXPECT_EQ(Constants::GetMysteryTitleText(static_cast<Mystery>(int64_t{1} << 21)), "");
    for (auto mystery : Engine::EnumTraits<Mystery>::Values()) {
        // None is left out because its title is the empty string, as checked above.
        if (mystery != Mystery::None) {
            EXPECT_FALSE(Constants::GetMysteryTitleText(mystery).empty());
        }
    }
}

}  // namespace
