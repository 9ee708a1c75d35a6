/*
 * Ties one inventory slot to at most one stock model: Setup stores the model and draws it, and the
 * mark and the tap both work from that stored model. Setup hides the mark, so SetSelectedActive
 * must run again before it can show.
 */
#include "Scripts/EscapeGame/UI/Presenter/InventoryItem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rx/Factories/Never.h"
#include "Engine/Rx/Operators/Select.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InventoryItem)

namespace OrvantaGames::Brimwald {

void InventoryItem::Setup(std::shared_ptr<InventoryStockModel> model) {
    if (_selectedImage) _selectedImage->Owner().SetActive(false);
    _targetModel = std::move(model);
    if (!_itemImage) return;
    if (_targetModel) {
        _itemImage->SetSprite(_targetModel->TargetSprite());
        _itemImage->Owner().SetActive(true);
    } else {
        _itemImage->SetSprite({});
        _itemImage->Owner().SetActive(false);
    }
}

void InventoryItem::SetSelectedActive(const std::shared_ptr<InventoryStockModel>& model) {
    // Models are compared by pointer, not by content. The null tests matter because two empty
    // pointers are equal, and an empty slot would be marked whenever nothing is selected.
    if (_selectedImage) _selectedImage->Owner().SetActive(model && _targetModel && model == _targetModel);
}

bool InventoryItem::IsSelectedShown() const { return _selectedImage && _selectedImage->Owner().ActiveSelf(); }

Engine::Rx::Observable<std::shared_ptr<InventoryStockModel>> InventoryItem::OnTapAsObservable() const {
    // Never emits nothing and does not complete, so callers can subscribe to a slot without a
    // button.
    if (!_button) return Engine::Rx::Never<std::shared_ptr<InventoryStockModel>>();
    Engine::Ref<InventoryItem> self(const_cast<InventoryItem*>(this));
    // The model is read at the click, so one subscription stays right however often Setup changes
    // the slot.
    return _button->OnClickAsObservable().Select([self](Engine::Rx::Unit) {
        return self ? self->_targetModel : std::shared_ptr<InventoryStockModel>();
    });
}

}  // namespace OrvantaGames::Brimwald
