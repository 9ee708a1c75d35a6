/*
 * Builds resource path strings from ids and enumeration values. Trophy and reward paths share one
 * formatting helper, the other numbered paths format in place, and the rest are fixed literals. No
 * resource is looked up here, so a path comes back whether or not a record exists under it.
 */
#include "Scripts/Manager/AssetPathManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace OrvantaGames::Core {

namespace {
// The trophy loader forms one path per trophy at start-up: formatted into a stack buffer.
std::string Numbered(const char* prefix, int32_t number) {
    fmt::memory_buffer buffer;
    // The width counts a minus sign too: 7 gives "0007", -1 gives "-001".
    fmt::format_to(std::back_inserter(buffer), "{}{:04}", prefix, number);
    return fmt::to_string(buffer);
}
}  // namespace

std::string AssetPathManager::GetGameSetting() { return "dat_game_setting"; }
std::string AssetPathManager::GetItemDataPath() { return "ItemData"; }
std::string AssetPathManager::GetTrophyData(int32_t trophyId) { return Numbered("Trophy/dat_trophy_", trophyId); }
std::string AssetPathManager::GetRewardData(int32_t rewardId) { return Numbered("Reward/dat_reward_", rewardId); }
std::string AssetPathManager::GetRewardFolder() { return "Reward/"; }

std::string AssetPathManager::GetHintDataPath(MysteryType mysteryType, int32_t index) {
    // The stored number starts at 1: index 0 ends in "_01", index 1 and anything above in "_02", a
    // negative index in "_01".
    return fmt::format("HintData/dat_hint_{:04}_{:02}", Brimwald::Constants::ToNumber(mysteryType),
                       std::clamp(index, 0, 1) + 1);
}

std::string AssetPathManager::GetTutorialDataPath(TutorialType tutorialType) {
    return fmt::format("TutorialData/dat_tutorial_{:04}", static_cast<int32_t>(tutorialType));
}

std::string AssetPathManager::GetAnalyzeDataPath(AnalyzeType analyzeType) {
    // A formatted path is never empty, so a caller can tell None by the empty result.
    if (analyzeType == AnalyzeType::None) return "";
    return fmt::format("AnalyzeData/dat_analyze_{:04}", static_cast<int32_t>(analyzeType));
}

std::string AssetPathManager::GetRenderSettingDataPath(StageType stageType) {
    return fmt::format("CustomRenderSetting/dat_custom_render_setting_{:04}", static_cast<int32_t>(stageType));
}

}  // namespace OrvantaGames::Core
