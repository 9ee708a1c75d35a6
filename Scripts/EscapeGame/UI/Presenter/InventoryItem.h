#pragma once

#include <memory>

#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"

namespace OrvantaGames::Brimwald {

// One slot of the inventory bar: the item's picture, the selection mark and the slot's tap.
class InventoryItem final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InventoryItem")

public:
    InventoryItem() = default;
    static void DescribeFields(Engine::FieldTable<InventoryItem>& t) {
        t.Field("_button", &InventoryItem::_button);
        t.Field("_itemImage", &InventoryItem::_itemImage);
        t.Field("_selectedImage", &InventoryItem::_selectedImage);
    }

    // Hides the selection mark and shows the model's picture; without a model the slot is
    // empty (no sprite, picture hidden).
    void Setup(std::shared_ptr<InventoryStockModel> model);
    // Shows the mark exactly when model is this slot's model and both are present.
    void SetSelectedActive(const std::shared_ptr<InventoryStockModel>& model);
    // The slot's model (none for an empty slot), once per click.
    Engine::Rx::Observable<std::shared_ptr<InventoryStockModel>> OnTapAsObservable() const;

    const std::shared_ptr<InventoryStockModel>& TargetModel() const noexcept { return _targetModel; }
    bool IsSelectedShown() const;

private:
    Engine::Ref<Core::OrvantaButton> _button;
    Engine::Ref<Engine::UI::Image> _itemImage;
    Engine::Ref<Engine::UI::Image> _selectedImage;
    std::shared_ptr<InventoryStockModel> _targetModel;
};

}  // namespace OrvantaGames::Brimwald
