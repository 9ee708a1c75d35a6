/*
 * Keeps the item records and the shared model of held items together and hands both out by const
 * reference, without copying or changing them.
 */
#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/Game/GameRuleBase.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"

namespace OrvantaGames::Brimwald {

// The escape game's rule: every item record and the items held. Dispose releases nothing.
class BrimwaldGameRule final : public Core::GameRuleBase {
public:
    // Takes over both arguments unchecked: a null model is stored and returned as null, and empty
    // records stay in the list.
    BrimwaldGameRule(std::vector<Engine::Ref<ItemData>> itemDataList,
                     std::shared_ptr<Brimwald::PossessedInventoryModel> possessedInventoryModel)
        : _itemDataList(std::move(itemDataList)), _possessedInventoryModel(std::move(possessedInventoryModel)) {}

    const std::vector<Engine::Ref<ItemData>>& ItemDataList() const noexcept { return _itemDataList; }
    // The model is shared, so a caller that copies the pointer keeps it alive after the rule is
    // gone.
    const std::shared_ptr<Brimwald::PossessedInventoryModel>& PossessedInventoryModel() const noexcept {
        return _possessedInventoryModel;
    }

    void Dispose() override {}

private:
    std::vector<Engine::Ref<ItemData>> _itemDataList;
    std::shared_ptr<Brimwald::PossessedInventoryModel> _possessedInventoryModel;
};

}  // namespace OrvantaGames::Brimwald
