// The game's part of the user service: the saved-game and clear flags, the viewed answers
// of the game's mysteries and the tutorial reset.
#include <algorithm>
#include <memory>

#include "CoreModule/Scripts/System/TutorialManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"

namespace OrvantaGames::Core {

void UserSystem::ResetTutorial() { Save().SetIntValue(TutorialManager::TutorialProgressKey, 0); }

// A key never written reads as 0, so a new player has no saved game. Any other number counts as
// saved, while IsClear accepts only 1.
bool UserSystem::HasSaveData() { return Save().GetIntValue(SaveDataKey, 0) != 0; }
void UserSystem::SetSaveData() { Save().SetIntValue(SaveDataKey, 1); }
void UserSystem::ResetSaveData() { Save().SetIntValue(SaveDataKey, 0); }

bool UserSystem::IsClear() { return Save().GetIntValue(ClearKey, 0) == 1; }
void UserSystem::SetClearData() { Save().SetIntValue(ClearKey, 1); }
void UserSystem::ResetClearData() { Save().SetIntValue(ClearKey, 0); }

// Reloads the stored list before adding, so the write builds on what is saved. With 3 and 5
// stored, 5 leaves the list unchanged and 7 makes it 3, 5, 7; both cases write it back.
void UserSystem::SetViewAnswerType(int64_t mysteryType) {
    LoadGameScoreSaveParameter();
    auto& list = _gameScoreSaveParameter->viewAnswerMysteryTypeList;
    if (std::find(list.begin(), list.end(), mysteryType) == list.end()) list.push_back(mysteryType);
    Save().SaveStoreParameter(AnswerKey, *_gameScoreSaveParameter);
}

std::vector<int64_t> UserSystem::GetViewAnswerTypeList() {
    LoadGameScoreSaveParameter();
    return _gameScoreSaveParameter->viewAnswerMysteryTypeList;
}

// Replaces the cached record on each call, dropping changes not yet saved. Afterwards the pointer
// is never null: no record means an empty one.
void UserSystem::LoadGameScoreSaveParameter() {
    _gameScoreSaveParameter = Save().LoadSaveParameter<GameScoreSaveParameter>(AnswerKey);
    if (!_gameScoreSaveParameter) _gameScoreSaveParameter = std::make_shared<GameScoreSaveParameter>();
}

}  // namespace OrvantaGames::Core
