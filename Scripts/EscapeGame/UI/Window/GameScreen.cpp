/*
 * Prepares a game on each opening and ends it on hiding or closing. Saved item keys are matched
 * with loaded item records to make the held models, and one model of them is shared by the
 * inventory bar and the new game rule. The game system is then set up, and the stage is loaded
 * last because it depends on the camera cut the set-up chose.
 */
#include "Scripts/EscapeGame/UI/Window/GameScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Constants.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::GameScreen)

namespace OrvantaGames::Brimwald {

namespace {

void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

// Gives an empty list when there is no asset system, no provider or no result. HeldItems then
// finds no record for any saved item and reports each one with a count above 0.
std::vector<Engine::Ref<ItemData>> LoadItemData() {
    auto assets = Core::AssetSystem::Instance();
    if (!assets || !assets->HasProvider()) return {};
    auto loaded = assets->LoadAllAssets<ItemData>(GameScreen::ItemDataFolder);
    return loaded ? std::move(*loaded) : std::vector<Engine::Ref<ItemData>>();
}

// The held items of the saved inventory, in its order: every entry with a count above 0
// whose key has an item record.
std::vector<std::shared_ptr<InventoryStockModel>> HeldItems(const std::vector<Engine::Ref<ItemData>>& itemData) {
    std::vector<std::shared_ptr<InventoryStockModel>> models;
    auto inventory = Core::InventorySystem::Instance();
    // The conditional makes a new pointer value; binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& record = inventory ? inventory->CurrentInventoryParameter() : nullptr;
    if (!record) return models;
    for (const auto& entry : record->inventorySaveInfoList) {
        // The count only decides whether the item is held: an entry with a count of 3 still gives
        // one model.
        if (!entry || entry->targetCount <= 0) continue;
        Engine::Ref<ItemData> found;
        // If two records share a type, the first in the list wins.
        for (const auto& data : itemData) {
            if (data && static_cast<int32_t>(data->inventoryStockType) == entry->targetKey) {
                found = data;
                break;
            }
        }
        if (!found) {
            Report("GameScreen: the saved item " + std::to_string(entry->targetKey) + " has no record under \"" +
                   GameScreen::ItemDataFolder + "\"; it is left out of the inventory.");
            continue;
        }
        models.push_back(std::make_shared<InventoryStockModel>(found));
    }
    return models;
}

}  // namespace

Engine::Task<> GameScreen::OnBeforeOpenAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto base = ScreenBase::OnBeforeOpenAsync(token);
    co_await base;

    auto itemData = LoadItemData();
    auto possessed = std::make_shared<PossessedInventoryModel>(HeldItems(itemData));
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    // The records are moved into the rule, so HeldItems has to read them before this line.
    auto rule = std::make_shared<BrimwaldGameRule>(std::move(itemData), possessed);
    if (_inventoryPresenter) _inventoryPresenter->Setup(possessed);
    // Thrown after the bar is bound, so the bar has its items even when the opening fails here.
    if (!system) throw Engine::InvalidOperationException("GameScreen: the scene has no BrimwaldGameSystem to play on.");
    system->SetupGame(1, 1, rule);
    auto setup = system->SetupGameAsync(token);
    co_await setup;

    // The stage of the cut the set-up moved to is loaded again (the stage manager does not
    // check for the same stage); with no current cut there is no stage to name.
    auto cameras = CameraManager::Instance();
    auto cut = cameras ? cameras->CurrentCamera().Value() : Engine::Ref<CameraCut>();
    auto stages = InteractiveObjectManager::Instance();
    if (cut && stages) {
        auto change = stages->ChangeStageAsync(token, Constants::GetStageType(cut->CameraCutType()));
        co_await change;
    }
    // Lets a frame pass, so the opening does not complete in the frame in which the stage change
    // ended.
    auto frame = Engine::NextFrame(token);
    co_await frame;
}

// Both hooks below call this, so a screen that is hidden and then closed runs Cleanup twice.
void GameScreen::CleanupGame() {
    if (auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>()) system->Cleanup();
}

// Not a coroutine: the cleanup runs as soon as this is called, before the returned task is awaited
// and whatever the token's state.
Engine::Task<> GameScreen::OnEndHideAsync(Engine::CancellationToken token) {
    CleanupGame();
    return ScreenBase::OnEndHideAsync(token);
}

Engine::Task<> GameScreen::OnAfterCloseAsync(Engine::CancellationToken token) {
    CleanupGame();
    return ScreenBase::OnAfterCloseAsync(token);
}

}  // namespace OrvantaGames::Brimwald
