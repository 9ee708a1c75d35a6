#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

// A place where the selected item is used (the walk uses it and announces the result). Its
// own handler follows the announcement that matches its item, mystery and use kind exactly:
// it swaps its two object sets, optionally behind a white flash, and may hand over a reward
// item. Counts while both premises are solved and it is not cleared (its mystery solved, or,
// without a mystery, the item used up).
class InteractiveUseItemBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveUseItemBehaviour")

public:
    InteractiveUseItemBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveUseItemBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("inventoryStockType", &InteractiveUseItemBehaviour::inventoryStockType);
        t.Field("_premiseMysteryType2", &InteractiveUseItemBehaviour::_premiseMysteryType2);
        t.Field("_mysteryType", &InteractiveUseItemBehaviour::_mysteryType);
        t.Field("_useItemType", &InteractiveUseItemBehaviour::_useItemType);
        t.Field("_activeInNotUsingItemList", &InteractiveUseItemBehaviour::_activeInNotUsingItemList);
        t.Field("_activeInUsedItemList", &InteractiveUseItemBehaviour::_activeInUsedItemList);
        t.Field("_fadeInUsingItem", &InteractiveUseItemBehaviour::_fadeInUsingItem);
        t.Field("_waitFadeInDuration", &InteractiveUseItemBehaviour::_waitFadeInDuration);
        t.Field("_gainItemInClearMystery", &InteractiveUseItemBehaviour::_gainItemInClearMystery);
    }

    bool EvaluateSystemLogic() const override { return true; }
    bool CheckActive() const override;
    void Setup() override;

    Constants::InventoryStockType InventoryStockType() const noexcept { return inventoryStockType; }
    Constants::MysteryType PremiseMysteryType2() const noexcept { return _premiseMysteryType2; }
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    Constants::UseItemType UseItemType() const noexcept { return _useItemType; }

private:
    bool IsCleared() const;
    void SetObjectActive(bool isItemUsed);
    Engine::Task<> OnUsedAsync(Engine::CancellationToken token, BrimwaldGameSystem::SolvedMysteryInfo info);

    Constants::InventoryStockType inventoryStockType = Constants::InventoryStockType::None;
    Constants::MysteryType _premiseMysteryType2 = Constants::MysteryType::None;
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    Constants::UseItemType _useItemType = Constants::UseItemType::None;
    std::vector<Engine::Ref<Engine::GameObject>> _activeInNotUsingItemList;
    std::vector<Engine::Ref<Engine::GameObject>> _activeInUsedItemList;
    bool _fadeInUsingItem = false;
    float _waitFadeInDuration = 0.25f;
    Constants::InventoryStockType _gainItemInClearMystery = Constants::InventoryStockType::None;
};

}  // namespace OrvantaGames::Brimwald
