#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/StoreParameter.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The facts about the player that outlive a game, all kept in the save store: whether a
// saved game exists, whether the game was cleared, the mysteries whose answers were viewed,
// the tutorial progress, the last start and the one-day bonus; and the device's data root.
//
// The members that speak of the game's progress (saved game, clear, viewed answers,
// tutorial reset) are the game's part of this service and are defined with the game
// (Scripts/System/UserSystemGame.cpp). Every read and update goes to the store again;
// nothing is cached between calls. Main thread only.
class UserSystem final : public SceneRelatedBehaviour<UserSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.UserSystem")

public:
    static constexpr const char* OneDayBonusKey = "OneDayBonus";
    static constexpr const char* LastLoginDayKey = "LoastLoginDay";
    static constexpr const char* SaveDataKey = "SaveDataKey";
    static constexpr const char* AnswerKey = "AnswerKey";
    static constexpr const char* ClearKey = "ClearKey";

    // The viewed-answers record: the mystery types (64-bit flag values) whose answer the
    // player has viewed, in the order first viewed, each once.
    class GameScoreSaveParameter final : public StoreParameter {
    public:
        GameScoreSaveParameter() { viewAnswerMysteryTypeList.reserve(100); }
        static void DescribeFields(Engine::FieldTable<GameScoreSaveParameter>& t) {
            t.Field("viewAnswerMysteryTypeList", &GameScoreSaveParameter::viewAnswerMysteryTypeList);
        }
        std::vector<int64_t> viewAnswerMysteryTypeList;
    };

    UserSystem() = default;
    static void DescribeFields(Engine::FieldTable<UserSystem>& t) { t.Field("_saveManager", &UserSystem::_saveManager); }

    // The device's persistent data path; valid from the end of the set-up.
    static const std::string& SystemRootPath();
    static bool HasOneDayBonus();

    // Fails with OperationCanceledException when the token is already cancelled and with
    // NullReferenceException when the template sets no save store. Otherwise: notes the data
    // root, sets up the save store, hands the tutorial progress to TutorialManager, reads the
    // one-day bonus flag, writes the current clock under "LoastLoginDay" and grants the bonus
    // when today's UTC calendar date comes after the last start's (year, then month, then day).
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // Writes 0 under "OneDayBonus" when active, 1 otherwise, and sets the flag.
    void SaveOneDayBonusActive(bool active);

    // ---- the game's part ----
    // Writes 0 under "TutorialProgress".
    void ResetTutorial();
    // The int under "SaveDataKey" (default 0) is not 0.
    bool HasSaveData();
    void SetSaveData();
    void ResetSaveData();
    // The int under "ClearKey" (default 0) is exactly 1.
    bool IsClear();
    void SetClearData();
    void ResetClearData();
    // Reloads the record, appends the type when it is not listed yet and writes the record
    // back in every case.
    void SetViewAnswerType(int64_t mysteryType);
    // Reloads the record and gives its list; writes nothing.
    std::vector<int64_t> GetViewAnswerTypeList();

private:
    SaveManager& Save() const;
    // Loads the record into _gameScoreSaveParameter; a fresh empty one when none is stored.
    void LoadGameScoreSaveParameter();

    Engine::Ref<SaveManager> _saveManager;
    std::shared_ptr<GameScoreSaveParameter> _gameScoreSaveParameter;
};

}  // namespace OrvantaGames::Core
