/*
 * Pins down the exact resource paths built from numbers and enum values, as a path that differs by
 * one character would name a different resource. Tables of input and expected text cover padding,
 * empty values and out-of-range hint indexes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Manager/AssetPathManager.h"

namespace {

using OrvantaGames::Core::AssetPathManager;
using MysteryType = AssetPathManager::MysteryType;
using TutorialType = AssetPathManager::TutorialType;
using AnalyzeType = AssetPathManager::AnalyzeType;
using StageType = AssetPathManager::StageType;

TEST(AssetPathManager, FixedPaths) {
    EXPECT_EQ(AssetPathManager::GetGameSetting(), "dat_game_setting");
    EXPECT_EQ(AssetPathManager::GetItemDataPath(), "ItemData");
    EXPECT_EQ(AssetPathManager::GetRewardFolder(), "Reward/");
}

// Four digits are a minimum width: 42 gives 0042, while 12345 keeps all five digits. None is
// treated differently by type: for a tutorial it is number 0000, for an analysis it gives an empty
// path.
TEST(AssetPathManager, NumberedPathsPadToFourDigitsAndNeverCut) {
    struct Case {
        std::string path, expected;
    };
    const Case cases[] = {
        {AssetPathManager::GetTrophyData(1), "Trophy/dat_trophy_0001"},
        {AssetPathManager::GetTrophyData(12345), "Trophy/dat_trophy_12345"},
        {AssetPathManager::GetRewardData(42), "Reward/dat_reward_0042"},
        {AssetPathManager::GetTutorialDataPath(TutorialType::None), "TutorialData/dat_tutorial_0000"},
        {AssetPathManager::GetTutorialDataPath(TutorialType::Magic), "TutorialData/dat_tutorial_0002"},
        {AssetPathManager::GetAnalyzeDataPath(AnalyzeType::MultipleMagicCircuit), "AnalyzeData/dat_analyze_0005"},
        {AssetPathManager::GetAnalyzeDataPath(AnalyzeType::None), ""},
        {AssetPathManager::GetRenderSettingDataPath(StageType::Area1),
         "CustomRenderSetting/dat_custom_render_setting_0000"},
        {AssetPathManager::GetRenderSettingDataPath(StageType::Title),
         "CustomRenderSetting/dat_custom_render_setting_0006"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);
}

// The index is clamped to 0 or 1 and then counted from 1, so 7 gives 02 and -3 gives 01. For
// combined mysteries the lowest bit names the file: CrashBox with ColorCandle gives 0002, not
// ColorCandle's 0003. None has no bit and gives 0000.
TEST(AssetPathManager, HintPathsTakeTheLowestBitAndAClampedIndex) {
    struct Case {
        MysteryType mystery;
        int32_t index;
        const char* expected;
    };
    const Case cases[] = {
        {MysteryType::ColorCandle, 0, "HintData/dat_hint_0003_01"},
        {MysteryType::ColorCandle, 7, "HintData/dat_hint_0003_02"},
        {MysteryType::ColorCandle, 1, "HintData/dat_hint_0003_02"},
        {MysteryType::ColorCandle, -3, "HintData/dat_hint_0003_01"},
        {MysteryType::CrashBox | MysteryType::ColorCandle, 0, "HintData/dat_hint_0002_01"},
        {MysteryType::None, 0, "HintData/dat_hint_0000_01"},
        {MysteryType::MakeSkull, 1, "HintData/dat_hint_0025_02"},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetPathManager::GetHintDataPath(c.mystery, c.index), c.expected);
}

}  // namespace
