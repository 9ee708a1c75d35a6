#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "Scripts/EscapeGame/UI/Presenter/InventoryItem.h"

namespace OrvantaGames::Brimwald {

// The strip of item slots on the game screen. It shows the held items page by page, marks
// the game system's selection, turns a tap into a selection or, on the selected item, into
// its detail dialog, and follows every gained item once the game is playing: it pages on
// when the item lies beyond the page, selects it and opens its detail. It is shown only
// while the game status is Playing.
//
// Each Setup ends the subscriptions of the previous one; destruction ends them for good.
// While the detail dialog is open the bar is lifted above it, so a second item can be
// selected for a combination. Main thread only.
class InventoryPresenter final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InventoryPresenter")

public:
    InventoryPresenter() { _workStockModels.reserve(20); }
    static void DescribeFields(Engine::FieldTable<InventoryPresenter>& t) {
        t.Field("_inventoryItems", &InventoryPresenter::_inventoryItems);
        t.Field("_leftButton", &InventoryPresenter::_leftButton);
        t.Field("_rightButton", &InventoryPresenter::_rightButton);
        t.Field("_gridLayoutGroup", &InventoryPresenter::_gridLayoutGroup);
        t.Field("_gridTransform", &InventoryPresenter::_gridTransform);
        t.Field("_showAnimation", &InventoryPresenter::_showAnimation);
    }

    // Binds the bar to the held items and to the scene's game system (read at this call).
    // The model must outlive this set-up (the game rule owns it).
    void Setup(const std::shared_ptr<PossessedInventoryModel>& possessedInventoryModel);
    // Refills the slots with page `pageIndex` of the non-magic held items; every selection
    // mark is hidden until the selection next changes.
    void UpdateItems(int32_t pageIndex, int32_t pageSize,
                     const std::vector<std::shared_ptr<InventoryStockModel>>& possessedInventorys);

    // The page shown and whether this bar has the detail dialog open.
    int32_t PageIndex() const noexcept;
    bool IsDetailOpen() const noexcept;
    // The slot size of n slots in a strip of the given width: the strip less the spacing
    // around and between the slots, shared as n + 2 slots; half that on a tablet.
    static float CellSize(float width, float spacing, int32_t slotCount, bool isTablet);

protected:
    void OnDestroy() override;

private:
    struct State;

    // The handlers of one set-up; each holds the set-up's state, never the presenter itself.
    static void OnTap(const std::shared_ptr<State>& state, const std::shared_ptr<InventoryStockModel>& tapped);
    static Engine::Task<> OnDisplayItemDetailAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                   bool display);
    static Engine::Task<> OnGainItemAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                          std::shared_ptr<InventoryStockModel> gained);
    static Engine::Task<> RefillWhenPlayingAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                 bool backToFirstPage);

    std::vector<Engine::Ref<InventoryItem>> _inventoryItems;
    Engine::Ref<Core::OrvantaButton> _leftButton;
    Engine::Ref<Core::OrvantaButton> _rightButton;
    Engine::Ref<Engine::UI::GridLayoutGroup> _gridLayoutGroup;
    Engine::Ref<Engine::UI::RectTransform> _gridTransform;
    Engine::Ref<Core::Tween::TweenAnimator> _showAnimation;
    Core::SimpleDisposable _setupDisposable;
    std::vector<std::shared_ptr<InventoryStockModel>> _workStockModels;
    // Shared with the handlers of the current set-up; a new set-up makes a new one.
    std::shared_ptr<State> _state;
};

}  // namespace OrvantaGames::Brimwald
