#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Data/TrophyData.h"
#include "CoreModule/Scripts/System/ProgressRecords.h"
#include "CoreModule/Scripts/System/StoreParameter.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The unlocked trophies with their unlock time, kept as one record under "Trophy", and the
// designer-made trophy records (ids 1 to the setting's count). A trophy is unlocked once,
// only when a loaded record carries its id, and keeps its first time stamp. Every change is
// saved at once and then published. Main thread only.
class TrophySystem final : public SceneRelatedBehaviour<TrophySystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.TrophySystem")

public:
    static constexpr const char* TrophySaveKey = "Trophy";

    class ITrophySaveInfo {
    public:
        virtual ~ITrophySaveInfo() = default;
        virtual int32_t SaveKey() const = 0;
        virtual int64_t UpdateTimeStamp() const = 0;
    };

    class TrophySaveInfo final : public ITrophySaveInfo {
    public:
        static void DescribeFields(Engine::FieldTable<TrophySaveInfo>& t);
        int32_t saveKey = 0;
        int64_t updateTimeStamp = 0;

    private:
        int32_t SaveKey() const override { return saveKey; }
        int64_t UpdateTimeStamp() const override { return updateTimeStamp; }
    };

    class TrophySaveParameter final : public StoreParameter {
    public:
        static void DescribeFields(Engine::FieldTable<TrophySaveParameter>& t);
        std::vector<std::shared_ptr<TrophySaveInfo>> trophySaveInfoList;
    };

    TrophySystem();

    // A cancelled task, loading nothing, when the token is already cancelled; otherwise the
    // stored record (or none) replaces the current one.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // An empty record until set up; none after a reset or when nothing was stored.
    const std::shared_ptr<TrophySaveParameter>& CurrentTrophyParameter() const noexcept { return _currentTrophyParameter; }
    // One slot per trophy id from 1, none where a record is missing; empty until loaded.
    const std::vector<Engine::Ref<TrophyData>>& TrophyDataList() const noexcept { return _trophyDataList; }
    Engine::Rx::Observable<std::shared_ptr<TrophySaveInfo>> UpdateTrophyAsObservable() const;

    // Loads the records of ids 1 to trophyCount one after another through the asset service.
    // Fails with OperationCanceledException when the token is already cancelled; when any
    // load fails or is cancelled the task fails with that failure and the list keeps its
    // previous value.
    Engine::Task<> LoadDataAsync(Engine::CancellationToken token, int32_t trophyCount);

    // The first entry with the key, or none.
    std::shared_ptr<ITrophySaveInfo> GetTrophyInfo(int32_t key) const;
    bool HasTrophy(int32_t key) const;
    // The loaded records, in order, whose id has no entry; missing records are skipped.
    std::vector<Engine::Ref<TrophyData>> GetTrophyUnClearedDataList() const;
    // Unlocks the trophy of a loaded record with that id, once: appends a stamped entry,
    // saves and publishes it. Nothing for an unknown id or a trophy already unlocked.
    void SaveTrophy(int32_t saveKey);
    // Removes the record from the save store and forgets it; publishes nothing.
    void ResetTrophy();

private:
    std::shared_ptr<TrophySaveParameter> _currentTrophyParameter;
    std::vector<Engine::Ref<TrophyData>> _trophyDataList;
    Engine::Rx::Subject<std::shared_ptr<TrophySaveInfo>> _updateTrophySubject;
};

}  // namespace OrvantaGames::Core

ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Core::TrophySystem::TrophySaveInfo)
