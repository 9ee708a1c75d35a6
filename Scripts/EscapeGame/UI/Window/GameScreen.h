#pragma once

#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/UI/Presenter/InventoryPresenter.h"

namespace OrvantaGames::Brimwald {

// The screen the escape game is played on. Each opening builds the held items afresh from
// the saved inventory, hands them to the inventory bar, starts the game on the game system
// with a new rule and loads the stage of the current cut; hiding or closing the screen ends
// the game. A saved item that has no item record is left out and reported.
class GameScreen final : public Core::ScreenBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.GameScreen")

public:
    static constexpr const char* ItemDataFolder = "ItemData";

    GameScreen() = default;
    static void DescribeFields(Engine::FieldTable<GameScreen>& t) {
        t.Inherit<Core::ScreenBase>();
        t.Field("_inventoryPresenter", &GameScreen::_inventoryPresenter);
    }

    const Engine::Ref<InventoryPresenter>& Inventory() const noexcept { return _inventoryPresenter; }

protected:
    Engine::Task<> OnBeforeOpenAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnEndHideAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnAfterCloseAsync(Engine::CancellationToken token) override;

private:
    static void CleanupGame();

    Engine::Ref<InventoryPresenter> _inventoryPresenter;
};

}  // namespace OrvantaGames::Brimwald
