#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/System/ProgressRecords.h"
#include "CoreModule/Scripts/System/StoreParameter.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The player's scores: int keys to long values, kept as one record under "GameScore".
//
// Every change that alters a value rewrites the whole record in the save store at once and
// then publishes the changed entry, synchronously, inside the write. Reads never fail: a
// missing record or key gives 0. Main thread only.
class GameScoreSystem final : public SceneRelatedBehaviour<GameScoreSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.GameScoreSystem")

public:
    static constexpr const char* GameScoreSaveKey = "GameScore";
    static constexpr const char* GameScoreDebugSaveKey = "GameScoreDebug";

    class GameScoreSaveInfo {
    public:
        static void DescribeFields(Engine::FieldTable<GameScoreSaveInfo>& t);
        int32_t saveKey = 0;
        int64_t saveValue = 0;
        // The clock's unix milliseconds when the entry was made; never changed afterwards.
        int64_t updateTimeStamp = 0;
    };

    class GameScoreSaveParameter final : public StoreParameter {
    public:
        static void DescribeFields(Engine::FieldTable<GameScoreSaveParameter>& t);
        std::vector<std::shared_ptr<GameScoreSaveInfo>> gameScoreSaveInfoList;
    };

    GameScoreSystem() = default;

    // A cancelled task, loading nothing, when the token is already cancelled; otherwise the
    // stored record replaces the current one (none when nothing is stored, or when its text
    // cannot be read: see SaveManager::LoadSaveParameter).
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // The live record, or none until loaded or first written.
    const std::shared_ptr<GameScoreSaveParameter>& CurrentScoreParameter() const noexcept {
        return _currentScoreParameter;
    }
    // Each changed entry after it was saved; never completes.
    Engine::Rx::Observable<std::shared_ptr<GameScoreSaveInfo>> UpdateGameScoreAsObservable() const;

    // The value of the first entry with the key; 0 when there is none.
    int64_t GetScore(int32_t key) const;
    // Changes the first entry with the key (nothing when the value is unchanged) or appends
    // a new entry stamped with the clock; then saves the record and publishes the entry.
    void SaveScore(int32_t saveKey, int64_t saveValue);
    // The number of entries whose value is above 0.
    int32_t GetTotalClearCount() const;
    // Removes the record from the save store and forgets it; publishes nothing.
    void ResetScore();

private:
    std::shared_ptr<GameScoreSaveParameter> _currentScoreParameter;
    Engine::Rx::Subject<std::shared_ptr<GameScoreSaveInfo>> _updateGameScoreSubject;
};

}  // namespace OrvantaGames::Core

ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Core::GameScoreSystem::GameScoreSaveInfo)
