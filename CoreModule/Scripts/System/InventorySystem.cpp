/*
 * Holds keyed item counts in memory as one list record and writes the whole record to the save
 * store on each change. SetupAsync loads it; the record may be null before that, when nothing is
 * stored, and after a reset. Reads treat null as empty, and SaveProduct makes a new record. A
 * change alters the list first, then saves, then publishes, so subscribers run after the save
 * call.
 */
#include "CoreModule/Scripts/System/InventorySystem.h"

#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::InventorySystem)

namespace OrvantaGames::Core {

void InventorySystem::InventorySaveInfo::DescribeFields(Engine::FieldTable<InventorySaveInfo>& t) {
    t.Field("targetKey", &InventorySaveInfo::targetKey);
    t.Field("targetCount", &InventorySaveInfo::targetCount);
    t.Field("updateTimeStamp", &InventorySaveInfo::updateTimeStamp);
}

void InventorySystem::InventorySaveParameter::DescribeFields(Engine::FieldTable<InventorySaveParameter>& t) {
    t.Field("inventorySaveInfoList", &InventorySaveParameter::inventorySaveInfoList);
}

Engine::Task<> InventorySystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _currentInventoryParameter = SaveManager::Instance()->LoadSaveParameter<InventorySaveParameter>(InventorySaveKey);
    co_return;
}

Engine::Rx::Observable<std::shared_ptr<InventorySystem::InventorySaveInfo>> InventorySystem::UpdateInventoryAsObservable()
    const {
    return _updateInventorySubject.AsObservable();
}

std::shared_ptr<InventorySystem::InventorySaveInfo> InventorySystem::GetInventory(int32_t key) const {
    if (!_currentInventoryParameter) return nullptr;
    return detail::FindFirstEntry(_currentInventoryParameter->inventorySaveInfoList, &InventorySaveInfo::targetKey, key);
}

int64_t InventorySystem::GetProductCount(int32_t key) const {
    auto entry = GetInventory(key);
    return entry ? entry->targetCount : 0;
}

void InventorySystem::SaveProduct(int32_t saveKey, int64_t saveValue) {
    if (!_currentInventoryParameter) _currentInventoryParameter = std::make_shared<InventorySaveParameter>();
    // Null comes back when the stored count already equals the new one, so nothing is saved or
    // published: 5 over 5 stops here, 7 over 5 goes on. The time only reaches a newly appended
    // entry; an overwrite keeps the old stamp.
    auto changed = detail::WriteEntry(_currentInventoryParameter->inventorySaveInfoList, &InventorySaveInfo::targetKey,
                                      &InventorySaveInfo::targetCount, &InventorySaveInfo::updateTimeStamp, saveKey,
                                      saveValue, OrvantaTime::NowUnixTime());
    if (!changed) return;
    SaveManager::Instance()->SaveStoreParameter(InventorySaveKey, *_currentInventoryParameter);
    _updateInventorySubject.OnNext(changed);
}

void InventorySystem::DeleteProduct(int32_t saveKey) {
    if (!_currentInventoryParameter || _currentInventoryParameter->inventorySaveInfoList.empty()) return;
    auto& list = _currentInventoryParameter->inventorySaveInfoList;
    // end() stands for no match, and each hit overwrites the one before: with keys 4, 7, 4,
    // deleting 4 takes the third entry, and GetInventory(4) still finds the first.
    auto last = list.end();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && (*it)->targetKey == saveKey) last = it;
    }
    if (last == list.end()) return;
    // erase invalidates the iterator, so this copy is taken first; it keeps the entry alive for
    // subscribers.
    std::shared_ptr<InventorySaveInfo> removed = *last;
    list.erase(last);
    SaveManager::Instance()->SaveStoreParameter(InventorySaveKey, *_currentInventoryParameter);
    _updateInventorySubject.OnNext(removed);
}

void InventorySystem::ResetInventory() {
    SaveManager::Instance()->RemoveParameter(InventorySaveKey);
    _currentInventoryParameter = nullptr;
}

}  // namespace OrvantaGames::Core
