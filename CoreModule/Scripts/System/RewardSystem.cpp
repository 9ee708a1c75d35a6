/*
 * Keeps keyed reward balances in one saved record, beside a separate list of reward assets that
 * LoadData fills and SetupAsync leaves alone. Saving or spending changes the entry in memory,
 * saves the whole record and publishes that entry, in this order. The record can be null after
 * SetupAsync or a reset: reads then give 0, spending is refused and SaveReward starts a new
 * record.
 */
#include "CoreModule/Scripts/System/RewardSystem.h"

#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Manager/AssetPathManager.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::RewardSystem)

namespace OrvantaGames::Core {

void RewardSystem::RewardSaveInfo::DescribeFields(Engine::FieldTable<RewardSaveInfo>& t) {
    t.Field("saveKey", &RewardSaveInfo::saveKey);
    t.Field("saveValue", &RewardSaveInfo::saveValue);
}

void RewardSystem::RewardSaveParameter::DescribeFields(Engine::FieldTable<RewardSaveParameter>& t) {
    t.Field("rewardSaveInfoList", &RewardSaveParameter::rewardSaveInfoList);
}

RewardSystem::RewardSystem() : _currentRewardParameter(std::make_shared<RewardSaveParameter>()) {}

Engine::Task<> RewardSystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _currentRewardParameter = SaveManager::Instance()->LoadSaveParameter<RewardSaveParameter>(RewardKey);
    co_return;
}

Engine::Rx::Observable<std::shared_ptr<RewardSystem::RewardSaveInfo>> RewardSystem::UpdateRewardAsObservable() const {
    return _updateRewardSubject.AsObservable();
}

void RewardSystem::LoadData() {
    auto loaded = AssetSystem::Instance()->LoadAllAssets<RewardData>(AssetPathManager::GetRewardFolder());
    _rewardDataList = loaded ? std::move(*loaded) : std::vector<Engine::Ref<RewardData>>{};
}

int64_t RewardSystem::GetReward(int32_t key) const {
    if (!_currentRewardParameter) return 0;
    auto entry = detail::FindFirstEntry(_currentRewardParameter->rewardSaveInfoList, &RewardSaveInfo::saveKey, key);
    return entry ? entry->saveValue : 0;
}

void RewardSystem::SaveReward(int32_t saveKey, int64_t saveValue, bool addValue) {
    if (!_currentRewardParameter) _currentRewardParameter = std::make_shared<RewardSaveParameter>();
    auto& list = _currentRewardParameter->rewardSaveInfoList;
    std::shared_ptr<RewardSaveInfo> changed;
    auto existing = detail::FindFirstEntry(list, &RewardSaveInfo::saveKey, saveKey);
    // With 10 stored, saving 5 gives 15 when addValue is set and 5 when not; a key without an
    // entry gets 5 either way. Adding 0 still saves and publishes, while writing an equal value
    // does not.
    if (existing && addValue) {
        existing->saveValue += saveValue;
        changed = existing;
    } else {
        // The null stamp member tells WriteEntry to set no time. The type is spelled out because
        // it cannot be deduced from nullptr.
        changed = detail::WriteEntry<RewardSaveInfo>(list, &RewardSaveInfo::saveKey, &RewardSaveInfo::saveValue,
                                                     nullptr, saveKey, saveValue, 0);
    }
    if (!changed) return;
    SaveManager::Instance()->SaveStoreParameter(RewardKey, *_currentRewardParameter);
    _updateRewardSubject.OnNext(changed);
}

bool RewardSystem::UseReward(int32_t useKey, int64_t useValue) {
    if (!_currentRewardParameter) return false;
    auto entry = detail::FindFirstEntry(_currentRewardParameter->rewardSaveInfoList, &RewardSaveInfo::saveKey, useKey);
    // The whole amount must be covered: with 10 stored, using 10 leaves an entry with 0, while 11
    // changes nothing and returns false.
    if (!entry || entry->saveValue < useValue) return false;
    entry->saveValue -= useValue;
    SaveManager::Instance()->SaveStoreParameter(RewardKey, *_currentRewardParameter);
    _updateRewardSubject.OnNext(entry);
    return true;
}

void RewardSystem::ResetReward() {
    SaveManager::Instance()->RemoveParameter(RewardKey);
    _currentRewardParameter = nullptr;
}

}  // namespace OrvantaGames::Core
