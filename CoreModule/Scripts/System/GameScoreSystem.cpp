/*
 * Keeps the score record in memory and mirrors it to the save store. SetupAsync loads it, reads
 * are answered from memory, and SaveScore updates the entry, stores the record and then notifies
 * subscribers. The record pointer may be null before loading or after a reset, so readers treat
 * that as no scores and SaveScore creates a new record.
 */
#include "CoreModule/Scripts/System/GameScoreSystem.h"

#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::GameScoreSystem)

namespace OrvantaGames::Core {

void GameScoreSystem::GameScoreSaveInfo::DescribeFields(Engine::FieldTable<GameScoreSaveInfo>& t) {
    t.Field("saveKey", &GameScoreSaveInfo::saveKey);
    t.Field("saveValue", &GameScoreSaveInfo::saveValue);
    t.Field("updateTimeStamp", &GameScoreSaveInfo::updateTimeStamp);
}

void GameScoreSystem::GameScoreSaveParameter::DescribeFields(Engine::FieldTable<GameScoreSaveParameter>& t) {
    t.Field("gameScoreSaveInfoList", &GameScoreSaveParameter::gameScoreSaveInfoList);
}

Engine::Task<> GameScoreSystem::SetupAsync(Engine::CancellationToken token) {
    // This is a coroutine, so the exception ends up in the returned task instead of leaving the
    // call.
    token.ThrowIfCancellationRequested();
    _currentScoreParameter = SaveManager::Instance()->LoadSaveParameter<GameScoreSaveParameter>(GameScoreSaveKey);
    co_return;
}

Engine::Rx::Observable<std::shared_ptr<GameScoreSystem::GameScoreSaveInfo>> GameScoreSystem::UpdateGameScoreAsObservable()
    const {
    return _updateGameScoreSubject.AsObservable();
}

int64_t GameScoreSystem::GetScore(int32_t key) const {
    if (!_currentScoreParameter) return 0;
    auto entry = detail::FindFirstEntry(_currentScoreParameter->gameScoreSaveInfoList, &GameScoreSaveInfo::saveKey, key);
    return entry ? entry->saveValue : 0;
}

void GameScoreSystem::SaveScore(int32_t saveKey, int64_t saveValue) {
    if (!_currentScoreParameter) _currentScoreParameter = std::make_shared<GameScoreSaveParameter>();
    auto changed = detail::WriteEntry(_currentScoreParameter->gameScoreSaveInfoList, &GameScoreSaveInfo::saveKey,
                                      &GameScoreSaveInfo::saveValue, &GameScoreSaveInfo::updateTimeStamp, saveKey,
                                      saveValue, OrvantaTime::NowUnixTime());
    // No entry comes back when the value is unchanged: saving 100 over 100 neither writes the
    // store nor notifies.
    if (!changed) return;
    // Saved before publishing, so a subscriber reacting to the entry finds the store up to date,
    // and an exception from the save prevents the notification.
    SaveManager::Instance()->SaveStoreParameter(GameScoreSaveKey, *_currentScoreParameter);
    _updateGameScoreSubject.OnNext(changed);
}

int32_t GameScoreSystem::GetTotalClearCount() const {
    if (!_currentScoreParameter) return 0;
    int32_t count = 0;
    for (const auto& entry : _currentScoreParameter->gameScoreSaveInfoList) {
        // Null entries are skipped, and zero or negative values do not count: 5, 0 and -1 give 1.
        if (entry && entry->saveValue > 0) ++count;
    }
    return count;
}

void GameScoreSystem::ResetScore() {
    SaveManager::Instance()->RemoveParameter(GameScoreSaveKey);
    // From here GetScore gives 0 for every key, and the next SaveScore starts an empty record.
    _currentScoreParameter = nullptr;
}

}  // namespace OrvantaGames::Core
