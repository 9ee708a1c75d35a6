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

// The player's inventory: int keys to long counts, kept as one record under "Inventory".
// Writes, saves and publishes as GameScoreSystem does. Main thread only.
class InventorySystem final : public SceneRelatedBehaviour<InventorySystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.InventorySystem")

public:
    static constexpr const char* InventorySaveKey = "Inventory";
    static constexpr const char* InventoryDebugSaveKey = "InventoryDebugSave";

    class InventorySaveInfo {
    public:
        static void DescribeFields(Engine::FieldTable<InventorySaveInfo>& t);
        int32_t targetKey = 0;
        int64_t targetCount = 0;
        int64_t updateTimeStamp = 0;
    };

    class InventorySaveParameter final : public StoreParameter {
    public:
        static void DescribeFields(Engine::FieldTable<InventorySaveParameter>& t);
        std::vector<std::shared_ptr<InventorySaveInfo>> inventorySaveInfoList;
    };

    InventorySystem() = default;

    // A cancelled task, loading nothing, when the token is already cancelled; otherwise the
    // stored record (or none) replaces the current one.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    const std::shared_ptr<InventorySaveParameter>& CurrentInventoryParameter() const noexcept {
        return _currentInventoryParameter;
    }
    Engine::Rx::Observable<std::shared_ptr<InventorySaveInfo>> UpdateInventoryAsObservable() const;

    // The first entry with the key (the stored entry itself), or none.
    std::shared_ptr<InventorySaveInfo> GetInventory(int32_t key) const;
    // Its count; 0 when there is none.
    int64_t GetProductCount(int32_t key) const;
    // The family's write on targetKey and targetCount.
    void SaveProduct(int32_t saveKey, int64_t saveValue);
    // Removes the LAST entry with the key, saves the record and publishes the removed entry;
    // nothing when the record is none or empty or holds no such entry.
    void DeleteProduct(int32_t saveKey);
    // Removes the record from the save store and forgets it; publishes nothing.
    void ResetInventory();

private:
    std::shared_ptr<InventorySaveParameter> _currentInventoryParameter;
    Engine::Rx::Subject<std::shared_ptr<InventorySaveInfo>> _updateInventorySubject;
};

}  // namespace OrvantaGames::Core

ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Core::InventorySystem::InventorySaveInfo)
