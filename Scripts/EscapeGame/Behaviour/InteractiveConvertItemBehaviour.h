#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// A combination of the selected item with the item shown in the detail dialog (the walk
// uses both and announces the result). Its handler swaps its two object sets on the
// announcement of its item and mystery, within that announcement. Counts while its premise
// is solved and its mystery is not (a mystery None counts as solved: it never acts).
class InteractiveConvertItemBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveConvertItemBehaviour")

public:
    InteractiveConvertItemBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveConvertItemBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_useInventoryStockType", &InteractiveConvertItemBehaviour::_useInventoryStockType);
        t.Field("_targetInventoryStockType", &InteractiveConvertItemBehaviour::_targetInventoryStockType);
        t.Field("_provideInventoryStockType", &InteractiveConvertItemBehaviour::_provideInventoryStockType);
        t.Field("_mysteryType", &InteractiveConvertItemBehaviour::_mysteryType);
        t.Field("_activeInNotUsingItemList", &InteractiveConvertItemBehaviour::_activeInNotUsingItemList);
        t.Field("_activeInUsedItemList", &InteractiveConvertItemBehaviour::_activeInUsedItemList);
    }

    bool EvaluateSystemLogic() const override { return true; }
    bool CheckActive() const override;
    void Setup() override;

    Constants::InventoryStockType UseInventoryStockType() const noexcept { return _useInventoryStockType; }
    Constants::InventoryStockType TargetInventoryStockType() const noexcept { return _targetInventoryStockType; }
    Constants::InventoryStockType ProvideInventoryStockType() const noexcept { return _provideInventoryStockType; }
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }

private:
    void SetObjectActive(bool isItemUsed);

    Constants::InventoryStockType _useInventoryStockType = Constants::InventoryStockType::None;
    Constants::InventoryStockType _targetInventoryStockType = Constants::InventoryStockType::None;
    Constants::InventoryStockType _provideInventoryStockType = Constants::InventoryStockType::None;
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    std::vector<Engine::Ref<Engine::GameObject>> _activeInNotUsingItemList;
    std::vector<Engine::Ref<Engine::GameObject>> _activeInUsedItemList;
};

}  // namespace OrvantaGames::Brimwald
