/*
 * Keeps the held items in one observable list and scans it for each lookup, so there is no second
 * index to keep in step. AddItem and UseItem both search by type through FindItem before they
 * change the list, and the counts are worked out afresh on each call.
 */
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"

namespace OrvantaGames::Brimwald {

PossessedInventoryModel::PossessedInventoryModel(const std::vector<std::shared_ptr<InventoryStockModel>>& models) {
    for (const auto& model : models) {
        // Null entries are dropped here and AddItem refuses them, which lets the loops below
        // dereference each model unchecked.
        if (model) _possessedInventorys.Add(model);
    }
}

bool PossessedInventoryModel::AddItem(std::shared_ptr<InventoryStockModel> model) {
    if (!model || HasItem(model->InventoryStockType())) return false;
    _possessedInventorys.Add(std::move(model));
    return true;
}

std::shared_ptr<InventoryStockModel> PossessedInventoryModel::FindItem(Constants::InventoryStockType type) const {
    for (const auto& model : _possessedInventorys) {
        if (model->InventoryStockType() == type) return model;
    }
    return nullptr;
}

PossessedInventoryModel::UseItemResult PossessedInventoryModel::UseItem(Constants::InventoryStockType type) {
    auto model = FindItem(type);
    if (!model) return UseItemResult::Invalid;
    if (model->ItemConsumeType() == Constants::ItemConsumeType::Infinite) return UseItemResult::Remaining;
    _possessedInventorys.Remove(model);
    return UseItemResult::Lost;
}

int32_t PossessedInventoryModel::GetItemCount() const {
    int32_t count = 0;
    for (const auto& model : _possessedInventorys) {
        if (!model->IsMagic()) ++count;
    }
    return count;
}

int32_t PossessedInventoryModel::GetMagicCount() const {
    // With five held models, two of them magic, GetItemCount gives 3 and this gives 5 - 3 = 2.
    return _possessedInventorys.Count() - GetItemCount();
}

}  // namespace OrvantaGames::Brimwald
