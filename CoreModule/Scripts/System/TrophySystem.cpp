/*
 * Tracks unlocked trophies in one saved record and matches them by id against the loaded trophy
 * data. SetupAsync takes the record from the save store and LoadDataAsync fills the data list;
 * unlocking needs that list, because an id not found in it is ignored. A new unlock goes into
 * memory, then to the store, then to subscribers.
 */
#include "CoreModule/Scripts/System/TrophySystem.h"

#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Manager/AssetPathManager.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::TrophySystem)

namespace OrvantaGames::Core {

void TrophySystem::TrophySaveInfo::DescribeFields(Engine::FieldTable<TrophySaveInfo>& t) {
    t.Field("saveKey", &TrophySaveInfo::saveKey);
    t.Field("updateTimeStamp", &TrophySaveInfo::updateTimeStamp);
}

void TrophySystem::TrophySaveParameter::DescribeFields(Engine::FieldTable<TrophySaveParameter>& t) {
    t.Field("trophySaveInfoList", &TrophySaveParameter::trophySaveInfoList);
}

TrophySystem::TrophySystem() : _currentTrophyParameter(std::make_shared<TrophySaveParameter>()) {}

Engine::Task<> TrophySystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The result may be null when nothing is stored, which is why the methods below check the
    // pointer before using it.
    _currentTrophyParameter = SaveManager::Instance()->LoadSaveParameter<TrophySaveParameter>(TrophySaveKey);
    co_return;
}

Engine::Rx::Observable<std::shared_ptr<TrophySystem::TrophySaveInfo>> TrophySystem::UpdateTrophyAsObservable() const {
    return _updateTrophySubject.AsObservable();
}

Engine::Task<> TrophySystem::LoadDataAsync(Engine::CancellationToken token, int32_t trophyCount) {
    token.ThrowIfCancellationRequested();
    std::vector<Engine::Ref<TrophyData>> list;
    // A negative count cast to size_t would become a huge reservation, so it reserves 0; the loop
    // then does not run and the list ends up empty.
    list.reserve(trophyCount > 0 ? static_cast<std::size_t>(trophyCount) : 0);
    for (int32_t id = 1; id <= trophyCount; ++id) {
        Engine::Ref<TrophyData> record =
            co_await AssetSystem::Instance()->LoadAssetAsync<TrophyData>(token, AssetPathManager::GetTrophyData(id));
        // A null record is still added, which keeps id and position in step: id 3 sits at index 2.
        list.push_back(record);
    }
    // The member is replaced only after the last load, so an exception from any await leaves the
    // previous list untouched.
    _trophyDataList = std::move(list);
}

std::shared_ptr<TrophySystem::ITrophySaveInfo> TrophySystem::GetTrophyInfo(int32_t key) const {
    if (!_currentTrophyParameter) return nullptr;
    return detail::FindFirstEntry(_currentTrophyParameter->trophySaveInfoList, &TrophySaveInfo::saveKey, key);
}

bool TrophySystem::HasTrophy(int32_t key) const { return GetTrophyInfo(key) != nullptr; }

std::vector<Engine::Ref<TrophyData>> TrophySystem::GetTrophyUnClearedDataList() const {
    std::vector<Engine::Ref<TrophyData>> out;
    for (const auto& record : _trophyDataList) {
        // HasTrophy searches the saved entries for each record, so the cost grows with records
        // times entries.
        if (record && !HasTrophy(record->id)) out.push_back(record);
    }
    return out;
}

void TrophySystem::SaveTrophy(int32_t saveKey) {
    bool known = false;
    for (const auto& record : _trophyDataList) {
        if (record && record->id == saveKey) {
            known = true;
            break;
        }
    }
    if (!known) return;
    if (!_currentTrophyParameter) _currentTrophyParameter = std::make_shared<TrophySaveParameter>();
    auto& list = _currentTrophyParameter->trophySaveInfoList;
    // Returning here keeps the first time stamp and skips both the save and the notification.
    if (detail::FindFirstEntry(list, &TrophySaveInfo::saveKey, saveKey)) return;
    auto entry = std::make_shared<TrophySaveInfo>();
    entry->saveKey = saveKey;
    entry->updateTimeStamp = OrvantaTime::NowUnixTime();
    list.push_back(entry);
    SaveManager::Instance()->SaveStoreParameter(TrophySaveKey, *_currentTrophyParameter);
    // Publishing comes last, so a subscriber that calls HasTrophy already finds the new entry.
    _updateTrophySubject.OnNext(entry);
}

void TrophySystem::ResetTrophy() {
    SaveManager::Instance()->RemoveParameter(TrophySaveKey);
    // The loaded trophy data stays, so trophies can be unlocked again without reloading; the next
    // SaveTrophy creates a fresh record.
    _currentTrophyParameter = nullptr;
}

}  // namespace OrvantaGames::Core
