#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Constants.h"

namespace OrvantaGames::Core {

// The resource path of every data record, so that no caller spells one itself. Numbered
// records take a zero-padded number of at least four digits (1 gives "0001", 12345 stays
// "12345"). Holds no state.
class AssetPathManager {
public:
    AssetPathManager() = delete;

    using MysteryType = Brimwald::Constants::MysteryType;
    using TutorialType = Brimwald::Constants::TutorialType;
    using AnalyzeType = Brimwald::Constants::AnalyzeType;
    using StageType = Brimwald::Constants::StageType;

    // "dat_game_setting"
    static std::string GetGameSetting();
    // "ItemData": the folder of all item records.
    static std::string GetItemDataPath();
    // "Trophy/dat_trophy_NNNN"
    static std::string GetTrophyData(int32_t trophyId);
    // "Reward/dat_reward_NNNN"
    static std::string GetRewardData(int32_t rewardId);
    // "Reward/": the folder of all reward records.
    static std::string GetRewardFolder();
    // "HintData/dat_hint_NNNN_NN": the number of the lowest set bit of the mystery (0 for
    // None), then the index clamped to 0..1 plus one.
    static std::string GetHintDataPath(MysteryType mysteryType, int32_t index);
    // "TutorialData/dat_tutorial_NNNN" with the enumeration's value.
    static std::string GetTutorialDataPath(TutorialType tutorialType);
    // "AnalyzeData/dat_analyze_NNNN" with the enumeration's value; empty for None.
    static std::string GetAnalyzeDataPath(AnalyzeType analyzeType);
    // "CustomRenderSetting/dat_custom_render_setting_NNNN" with the enumeration's value.
    static std::string GetRenderSettingDataPath(StageType stageType);
};

}  // namespace OrvantaGames::Core
