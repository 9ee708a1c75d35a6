#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Constants.h"
#include "Scripts/Data/ItemData.h"

namespace OrvantaGames::Brimwald {

// One item as the UI sees it: a thin view of its record. Every property reads through the
// record; when the record is missing or destroyed the properties give their empty values
// (None, no sprite, an empty text).
class InventoryStockModel {
public:
    explicit InventoryStockModel(Engine::Ref<ItemData> data) : _data(std::move(data)) {}

    Constants::InventoryStockType InventoryStockType() const {
        return _data ? _data->inventoryStockType : Constants::InventoryStockType::None;
    }
    bool IsMagic() const { return Constants::IsMagic(InventoryStockType()); }
    Constants::ItemConsumeType ItemConsumeType() const {
        return _data ? _data->itemConsumeType : Constants::ItemConsumeType::Infinite;
    }
    Engine::Ref<Engine::Sprite> TargetSprite() const { return _data ? _data->itemSprite : Engine::Ref<Engine::Sprite>(); }
    std::string TargetItemName() const { return _data ? _data->itemName : std::string(); }
    std::string DescriptionText() const { return _data ? _data->GetDescriptionText() : std::string(); }
    const Engine::Ref<ItemData>& Data() const noexcept { return _data; }

private:
    Engine::Ref<ItemData> _data;
};

}  // namespace OrvantaGames::Brimwald
