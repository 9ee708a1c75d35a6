#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Rx/ReactiveCollection.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"

namespace OrvantaGames::Brimwald {

// The items the player holds, in the order they were added, as an observable list.
// AddItem keeps at most one model per item type; the constructor takes what it is given.
class PossessedInventoryModel {
public:
    enum class UseItemResult : int32_t { Invalid = 0, Lost = 1, Remaining = 2 };

    // Adds the given models in order (no check for duplicate types); none or empty gives an
    // empty list.
    explicit PossessedInventoryModel(const std::vector<std::shared_ptr<InventoryStockModel>>& models = {});
    PossessedInventoryModel(const PossessedInventoryModel&) = delete;
    PossessedInventoryModel& operator=(const PossessedInventoryModel&) = delete;

    const Engine::Rx::ReactiveCollection<std::shared_ptr<InventoryStockModel>>& PossessedInventorys() const noexcept {
        return _possessedInventorys;
    }

    // False, changing nothing, when the model is none or its type is already held;
    // otherwise appends it (add event) and gives true.
    bool AddItem(std::shared_ptr<InventoryStockModel> model);
    // The first held model of the type, or none.
    std::shared_ptr<InventoryStockModel> FindItem(Constants::InventoryStockType type) const;
    bool HasItem(Constants::InventoryStockType type) const { return FindItem(type) != nullptr; }
    // Invalid when not held; Remaining for an Infinite item (nothing changes); Lost for a
    // Count item, which is removed (remove event).
    UseItemResult UseItem(Constants::InventoryStockType type);
    // Held models that are not magic, and those that are.
    int32_t GetItemCount() const;
    int32_t GetMagicCount() const;

private:
    Engine::Rx::ReactiveCollection<std::shared_ptr<InventoryStockModel>> _possessedInventorys;
};

}  // namespace OrvantaGames::Brimwald
