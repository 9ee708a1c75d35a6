#pragma once

#include <functional>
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
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "Scripts/EscapeGame/UI/Presenter/InventoryPresenter.h"

namespace OrvantaGames::Brimwald {

// The strip of magic items: the held items that are magic, in the order of gain, one per
// slot (no more than it has slots). A toggle button slides it in and out; while it is out a
// tap selects a magic item, and a tap on the selected one opens its detail dialog (or, with
// the detail shown, clears the selection). A gained magic item is selected and shown once
// the game is playing. The Barrel's detail is followed once by the magic tutorial.
//
// With the game's constants no item is magic, so the strip stays empty. Each Setup ends the
// subscriptions of the previous one; destruction ends them for good. Main thread only.
class MagicStockPresenter final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.MagicStockPresenter")

public:
    using MagicPredicate = std::function<bool(const InventoryStockModel&)>;
    static constexpr int32_t MagicTutorialItemTypeValue = 3;
    static constexpr int32_t MagicTutorialProgress = 2;

    MagicStockPresenter() { _workStockModels.reserve(20); }
    static void DescribeFields(Engine::FieldTable<MagicStockPresenter>& t) {
        t.Field("_inventoryMagicList", &MagicStockPresenter::_inventoryMagicList);
        t.Field("_displayToggleButton", &MagicStockPresenter::_displayToggleButton);
        t.Field("_displayAnimator", &MagicStockPresenter::_displayAnimator);
    }

    // Binds the strip to the held items and to the scene's game system (read at this call).
    // The model must outlive this set-up (the game rule owns it).
    void Setup(const std::shared_ptr<PossessedInventoryModel>& possessedInventoryModel);
    // Whether an item counts as magic; by default the item's own IsMagic (tests replace it).
    void SetMagicPredicate(MagicPredicate isMagic) { _isMagic = std::move(isMagic); }
    bool IsDisplayed() const noexcept;
    bool IsDetailOpen() const noexcept;

protected:
    void OnDestroy() override;

private:
    struct State;
    void Refill(const State& state);
    static void OnToggle(const std::shared_ptr<State>& state);
    static void OnTap(const std::shared_ptr<State>& state, const std::shared_ptr<InventoryStockModel>& tapped);
    static Engine::Task<> OnDisplayItemDetailAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                   bool display);
    static Engine::Task<> OnGainItemAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                          std::shared_ptr<InventoryStockModel> gained);
    static Engine::Task<> PlayMagicTutorialAsync();

    std::vector<Engine::Ref<InventoryItem>> _inventoryMagicList;
    Engine::Ref<Core::OrvantaButton> _displayToggleButton;
    Engine::Ref<Core::Tween::TweenAnimator> _displayAnimator;
    Core::SimpleDisposable _setupDisposable;
    std::vector<std::shared_ptr<InventoryStockModel>> _workStockModels;
    MagicPredicate _isMagic = [](const InventoryStockModel& model) { return model.IsMagic(); };
    std::shared_ptr<State> _state;
};

}  // namespace OrvantaGames::Brimwald
