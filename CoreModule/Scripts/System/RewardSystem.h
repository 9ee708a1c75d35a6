#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Data/RewardData.h"
#include "CoreModule/Scripts/System/ProgressRecords.h"
#include "CoreModule/Scripts/System/StoreParameter.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Reward balances (int keys to long values), kept as one record under "Reward", and the
// designer-made reward records of the folder "Reward/". Every change is saved at once and
// then published. Main thread only.
class RewardSystem final : public SceneRelatedBehaviour<RewardSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.RewardSystem")

public:
    static constexpr const char* RewardKey = "Reward";

    class RewardSaveInfo {
    public:
        static void DescribeFields(Engine::FieldTable<RewardSaveInfo>& t);
        int32_t saveKey = 0;
        int64_t saveValue = 0;
    };

    class RewardSaveParameter final : public StoreParameter {
    public:
        static void DescribeFields(Engine::FieldTable<RewardSaveParameter>& t);
        std::vector<std::shared_ptr<RewardSaveInfo>> rewardSaveInfoList;
    };

    RewardSystem();

    // A cancelled task, loading nothing, when the token is already cancelled; otherwise the
    // stored record (or none) replaces the current one.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // An empty record until set up; none after a reset or when nothing was stored.
    const std::shared_ptr<RewardSaveParameter>& CurrentRewardParameter() const noexcept { return _currentRewardParameter; }
    // The loaded reward records; empty (never none) before loading or when there are none.
    const std::vector<Engine::Ref<RewardData>>& RewardDataList() const noexcept { return _rewardDataList; }
    Engine::Rx::Observable<std::shared_ptr<RewardSaveInfo>> UpdateRewardAsObservable() const;

    // Loads every reward record of the folder "Reward/" through the asset service.
    void LoadData();

    // The balance of the first entry with the key; 0 when there is none.
    int64_t GetReward(int32_t key) const;
    // With addValue the first match's balance grows by saveValue and is always saved and
    // published (also for 0); without it the balance is replaced, and an unchanged balance
    // does nothing. A new entry takes saveValue in both modes.
    void SaveReward(int32_t saveKey, int64_t saveValue, bool addValue);
    // Lowers the first match's balance by useValue, saves and publishes; false, changing
    // nothing, when the record is none, there is no match or the balance is too small.
    bool UseReward(int32_t useKey, int64_t useValue);
    // Removes the record from the save store and forgets it; publishes nothing.
    void ResetReward();

private:
    std::shared_ptr<RewardSaveParameter> _currentRewardParameter;
    std::vector<Engine::Ref<RewardData>> _rewardDataList;
    Engine::Rx::Subject<std::shared_ptr<RewardSaveInfo>> _updateRewardSubject;
};

}  // namespace OrvantaGames::Core

ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Core::RewardSystem::RewardSaveInfo)
