#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"
#include "Scripts/EscapeGame/UI/Dialog/ItemDetailDialogParameter.h"

namespace OrvantaGames::Brimwald {

// Shows one held item large with its name; its affect button runs the dialog's behaviours
// (normally one combination per pair) through the game system's tap walk. Of the
// combinations only those whose target is the shown item are active in an opening.
//
// The dialog never closes itself after a combination; opened again while open (the bar
// shows a gained product), it takes the new item and runs its set-up and open hooks again,
// so the affect button stays bound once.
class ItemDetailDialog final : public GameDialogBase<ItemDetailDialogParameter, ItemDetailDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ItemDetailDialog")

public:
    ItemDetailDialog() = default;
    static void DescribeFields(Engine::FieldTable<ItemDetailDialog>& t) {
        t.Inherit<GameDialogBase<ItemDetailDialogParameter, ItemDetailDialogResult>>();
        t.Field("_itemImage", &ItemDetailDialog::_itemImage);
        t.Field("_affectButton", &ItemDetailDialog::_affectButton);
        t.Field("_itemName", &ItemDetailDialog::_itemName);
        t.Field("_interactiveBehaviours", &ItemDetailDialog::_interactiveBehaviours);
        DescribeAnimationFields(t);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::ItemDetail); }

    // The shown item, once per click of the affect button.
    Engine::Rx::Observable<std::shared_ptr<InventoryStockModel>> OnTapAsObservable() const;
    const std::shared_ptr<InventoryStockModel>& TargetModel() const noexcept { return _targetModel; }

protected:
    void OnCreatedInternal() override;
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override;

private:
    Engine::Ref<Engine::UI::Image> _itemImage;
    Engine::Ref<Core::OrvantaButton> _affectButton;
    Engine::Ref<Engine::UI::Text> _itemName;
    std::vector<Engine::Ref<InteractiveBehaviour>> _interactiveBehaviours;
    std::shared_ptr<InventoryStockModel> _targetModel;
};

}  // namespace OrvantaGames::Brimwald
