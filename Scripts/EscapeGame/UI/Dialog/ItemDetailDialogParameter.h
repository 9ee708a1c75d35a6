#pragma once

#include <memory>

#include "CoreModule/Scripts/UI/Dialog/IDialogParameter.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"

namespace OrvantaGames::Brimwald {

// One opening of the item detail dialog: the item shown. The back key, the cancel button
// and the background close it.
class ItemDetailDialogParameter final : public Core::IDialogParameter {
public:
    explicit ItemDetailDialogParameter(std::shared_ptr<Brimwald::InventoryStockModel> inventoryStockModel)
        : _inventoryStockModel(std::move(inventoryStockModel)) {}

    const std::shared_ptr<Brimwald::InventoryStockModel>& InventoryStockModel() const noexcept {
        return _inventoryStockModel;
    }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }

private:
    std::shared_ptr<Brimwald::InventoryStockModel> _inventoryStockModel;
};

// The item detail dialog's only result: closed.
class ItemDetailDialogResult final : public CloseDialogResult<ItemDetailDialogResult> {};

}  // namespace OrvantaGames::Brimwald
