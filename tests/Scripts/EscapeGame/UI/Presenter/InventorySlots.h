#pragma once

#include <string>
#include <vector>

#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/UI/Image.h"
#include "Scripts/EscapeGame/UI/Presenter/InventoryItem.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace Testing {

// Item slots as a designer lays them out for a bar or a strip: each a button with its item
// image and selection mark, named "Slot0", "Slot1", ...
struct InventorySlots {
    std::vector<Engine::Ref<OrvantaGames::Brimwald::InventoryItem>> items;
    std::vector<Engine::Ref<OrvantaGames::Core::OrvantaButton>> buttons;
    Engine::JsonValue refs = Engine::JsonValue::array();  // the slots, for a presenter's list field
};

inline InventorySlots MakeInventorySlots(DesignerData& data, int count) {
    InventorySlots slots;
    for (int i = 0; i < count; ++i) {
        auto slotObject = data.Object("Slot" + std::to_string(i));
        auto button = data.Add<OrvantaGames::Core::OrvantaButton>(slotObject);
        auto image = data.Add<Engine::UI::Image>(data.Object("Image"));
        auto mark = data.Add<Engine::UI::Image>(data.Object("Mark"));
        auto slot = data.Add<OrvantaGames::Brimwald::InventoryItem>(slotObject);
        data.Set(slot, {{"_button", DesignerData::Ref(*button)},
                        {"_itemImage", DesignerData::Ref(*image)},
                        {"_selectedImage", DesignerData::Ref(*mark)}});
        slots.items.push_back(slot);
        slots.buttons.push_back(button);
        slots.refs.push_back(DesignerData::Ref(*slot));
    }
    return slots;
}

// What each slot shows: the item's name, "-" for an empty slot, "*" after the marked one.
inline std::vector<std::string> ShownSlots(const std::vector<Engine::Ref<OrvantaGames::Brimwald::InventoryItem>>& items) {
    std::vector<std::string> out;
    for (auto& slot : items) {
        auto model = slot->TargetModel();
        std::string text = model ? Engine::EnumToString(model->InventoryStockType()) : "-";
        if (slot->IsSelectedShown()) text += "*";
        out.push_back(text);
    }
    return out;
}

}  // namespace Testing
