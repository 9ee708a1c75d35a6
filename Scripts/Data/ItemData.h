#pragma once

#include <string>

#include "CoreModule/Scripts/Localize/BrimwaldLocalize.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// One item: its key, how it is consumed, its picture, name and description text id.
class ItemData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ItemData")

public:
    // The resource folder holding every item record.
    static constexpr const char* ResourceFolder = "ItemData";

    ItemData() = default;
    static void DescribeFields(Engine::FieldTable<ItemData>& t) {
        t.Field("inventoryStockType", &ItemData::inventoryStockType);
        t.Field("itemConsumeType", &ItemData::itemConsumeType);
        t.Field("itemSprite", &ItemData::itemSprite);
        t.Field("itemName", &ItemData::itemName);
        t.Field("_localizeType", &ItemData::_localizeType);
    }

    // The description in the current language. Without the localisation service the text is
    // empty and the lack is reported on the exception channel.
    std::string GetDescriptionText() const;

    Constants::InventoryStockType inventoryStockType = Constants::InventoryStockType::None;
    Constants::ItemConsumeType itemConsumeType = Constants::ItemConsumeType::Infinite;
    Engine::Ref<Engine::Sprite> itemSprite;
    std::string itemName;

private:
    Core::Localize::BrimwaldLocalize _localizeType{};
};

}  // namespace OrvantaGames::Brimwald
