/*
 * Runs the inventory bar: it pages the held items through a fixed row of slots and links the slots
 * to the game system's selection and item detail. Setup builds a new State and shares it with the
 * subscriptions and tasks it starts, so they all see the same page and open flag. Taps change the
 * selection or ask for the detail through the game system, whose streams come back here to move
 * the mark and open the dialog. Changes to the held items reach the slots through Refill, once the
 * game is Playing.
 */
#include "Scripts/EscapeGame/UI/Presenter/InventoryPresenter.h"

#include <exception>

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/UI/Dialog/ItemDetailDialogParameter.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InventoryPresenter)

namespace OrvantaGames::Brimwald {

using GameStatus = Constants::GameStatus;
using SeType = Constants::SeType;
using Model = std::shared_ptr<InventoryStockModel>;

// The data of one Setup call. Handlers and waiting tasks hold it by shared pointer, so a task left
// from an earlier Setup works on its own State and cannot move the page of the current one.
struct InventoryPresenter::State {
    Engine::Ref<InventoryPresenter> presenter;
    Engine::Ref<BrimwaldGameSystem> system;
    std::shared_ptr<PossessedInventoryModel> held;
    int32_t pageIndex = 0;
    int32_t pageSize = 0;
    bool isOpen = false;

    bool IsPlaying() const { return system && system->CurrentGameStatus().Value() == GameStatus::Playing; }
    int32_t ItemCount() const { return held ? held->GetItemCount() : 0; }
    // True when items remain past the end of this page. With 4 slots on page 0, 4 items give 4 >
    // 4, so no next page, while 5 items give 5 > 4.
    bool HasNextPage() const { return ItemCount() > pageSize * (pageIndex + 1); }
    void Refill() const {
        if (!presenter || !held) return;
        const auto& items = held->PossessedInventorys();
        presenter->UpdateItems(pageIndex, pageSize, std::vector<Model>(items.begin(), items.end()));
    }
};

namespace {

void PlaySe(SeType seType) {
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(seType));
}

void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

}  // namespace

// Takes off a gap on both sides of every slot, then divides by two cells more than there are
// slots, which leaves that width free. For width 1000, spacing 10 and 8 slots it is (1000 - 90) /
// 10 = 91, or 45.5 on a tablet. The two extra cells also keep the divisor above zero when there
// are no slots.
float InventoryPresenter::CellSize(float width, float spacing, int32_t slotCount, bool isTablet) {
    float cell = (width - spacing * static_cast<float>(slotCount + 1)) / static_cast<float>(slotCount + 2);
    return isTablet ? cell * 0.5f : cell;
}

// Before the first Setup there is no State, so the page reads as 0 and the detail as closed.
int32_t InventoryPresenter::PageIndex() const noexcept { return _state ? _state->pageIndex : 0; }
bool InventoryPresenter::IsDetailOpen() const noexcept { return _state && _state->isOpen; }

// Empty and magic models are dropped before paging, so they leave no gaps in the row. With 6
// models left, page 1 of size 4 puts models 4 and 5 in the first two slots and empties the other
// two.
void InventoryPresenter::UpdateItems(int32_t pageIndex, int32_t pageSize, const std::vector<Model>& possessedInventorys) {
    _workStockModels.clear();
    for (const auto& model : possessedInventorys) {
        if (model && !model->IsMagic()) _workStockModels.push_back(model);
    }
    // With no slots the filtered list is still renewed, but there is nothing to draw.
    if (pageSize <= 0) return;
    for (int32_t i = 0; i < pageSize && i < static_cast<int32_t>(_inventoryItems.size()); ++i) {
        const auto at = static_cast<std::size_t>(pageIndex * pageSize + i);
        if (!_inventoryItems[static_cast<std::size_t>(i)]) continue;
        _inventoryItems[static_cast<std::size_t>(i)]->Setup(at < _workStockModels.size() ? _workStockModels[at] : nullptr);
    }
}

void InventoryPresenter::Setup(const std::shared_ptr<PossessedInventoryModel>& possessedInventoryModel) {
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    auto state = std::make_shared<State>();
    _state = state;
    state->presenter = Engine::Ref<InventoryPresenter>(this);
    state->held = possessedInventoryModel;
    state->pageSize = static_cast<int32_t>(_inventoryItems.size());

    if (_gridLayoutGroup && _gridTransform) {
        auto device = Core::DeviceSystem::Instance();
        const float cell = CellSize(_gridTransform->GetRect().width, _gridLayoutGroup->Spacing().x, state->pageSize,
                                    device && device->IsTablet());
        _gridLayoutGroup->SetCellSize({cell, cell});
    }
    // Clears whatever the slots held before, since a null held model makes Refill do nothing.
    for (auto& item : _inventoryItems) {
        if (item) item->Setup(nullptr);
    }
    // The arrows need only the State, so they are bound before the game system is looked up and
    // paging works without one. A click at either end returns before the sound, so only a real
    // page turn is heard.
    if (_leftButton) {
        _setupDisposable.Add(_leftButton->OnClickAsObservable().Subscribe([state](Engine::Rx::Unit) {
            if (state->pageIndex <= 0) return;
            PlaySe(SeType::Click01);
            --state->pageIndex;
            state->Refill();
        }));
    }
    if (_rightButton) {
        _setupDisposable.Add(_rightButton->OnClickAsObservable().Subscribe([state](Engine::Rx::Unit) {
            if (!state->HasNextPage()) return;
            PlaySe(SeType::Click01);
            ++state->pageIndex;
            state->Refill();
        }));
    }

    state->system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!state->system) {
        Report("InventoryPresenter: the scene has no game system; the bar shows the held items only.");
        state->Refill();
        return;
    }
    auto& system = *state->system;
    for (auto& item : _inventoryItems) {
        if (!item) continue;
        _setupDisposable.Add(item->OnTapAsObservable().Subscribe([state](Model tapped) { OnTap(state, tapped); }));
    }
    // An empty selection clears every mark, because a slot is marked only when both models are
    // present.
    _setupDisposable.Add(system.SelectedItem().Subscribe([this](Model selected) {
        for (auto& item : _inventoryItems) {
            if (item) item->SetSelectedActive(selected);
        }
    }));
    _setupDisposable.Add(Core::StreamExtensions::SubscribeAwait<bool>(
        system.DisplayItemDetail(),
        [state](Engine::CancellationToken token, bool display) { return OnDisplayItemDetailAsync(token, state, display); }));
    _setupDisposable.Add(Core::StreamExtensions::SubscribeAwait<Model>(
        system.GainItemAsObservable(),
        [state](Engine::CancellationToken token, Model gained) { return OnGainItemAsync(token, state, gained); }));
    if (possessedInventoryModel) {
        const auto& collection = possessedInventoryModel->PossessedInventorys();
        _setupDisposable.Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::CollectionAddEvent<Model>>(
            collection.ObserveAdd(), [state](Engine::CancellationToken token) {
                return RefillWhenPlayingAsync(token, state, false);
            }));
        // A removal goes back to the first page because the current one may have vanished. With 4
        // slots and 5 items, removing one while on page 1 would leave that page empty. An added
        // item cannot do this, so it keeps the page.
        _setupDisposable.Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::CollectionRemoveEvent<Model>>(
            collection.ObserveRemove(), [state](Engine::CancellationToken token) {
                return RefillWhenPlayingAsync(token, state, true);
            }));
    }
    _setupDisposable.Add(system.CurrentGameStatus().Subscribe([this](GameStatus status) {
        if (_showAnimation) _showAnimation->Resume(status != GameStatus::Playing, false);
    }));
    state->pageIndex = 0;
    state->Refill();
}

// The first tap on an item selects it; a tap on the item already selected asks for its detail. The
// dialog is not opened here but by OnDisplayItemDetailAsync, when the game system passes the
// request on.
void InventoryPresenter::OnTap(const std::shared_ptr<State>& state, const Model& tapped) {
    auto& system = state->system;
    if (!system) return;
    if (tapped == system->SelectedItem().Value()) {
        PlaySe(SeType::OpenBackPack);
        system->SetDisplayItemDetail(true);
        return;
    }
    PlaySe(SeType::Click04);
    system->OnSelectedInventoryItem(tapped);
}

Engine::Task<> InventoryPresenter::OnDisplayItemDetailAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                            bool display) {
    Engine::Ref<BrimwaldGameSystem> system = state->system;
    if (!system) co_return;
    Model selected = system->SelectedItem().Value();
    if (!selected || selected->IsMagic()) co_return;
    auto manager = Core::DialogManager::Instance();
    if (!display) {
        // Only a dialog that this State has opened is cancelled. The flag tells that apart from a
        // request to hide when nothing is open.
        if (state->isOpen && manager) manager->CancelDialog(static_cast<int32_t>(Constants::DialogType::ItemDetail));
        state->isOpen = false;
        co_return;
    }
    state->isOpen = true;
    // Whatever ends the opening (a close, a failure, this run's cancellation), the flag and
    // the game system's detail state are cleared; a failure then goes on to the run's task.
    std::exception_ptr failure;
    try {
        // Thrown inside the try so that a missing manager goes through the same clearing as a
        // failed dialog.
        if (!manager) throw Engine::InvalidOperationException("InventoryPresenter: no dialog manager to open the item detail.");
        Engine::Ref<Engine::UI::RectTransform> pickup;
        // The bar's own rectangle goes along with the opening; it stays empty if the presenter is
        // gone.
        if (state->presenter) pickup = state->presenter->Owner().GetComponent<Engine::UI::RectTransform>();
        auto parameter = std::make_shared<ItemDetailDialogParameter>(selected);
        auto opening = manager->OpenDialogAsync<ItemDetailDialogParameter, ItemDetailDialogResult>(
            token, static_cast<int32_t>(Constants::DialogType::ItemDetail), parameter, pickup);
        co_await opening;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the game system is told. If that call brings a new run with display false,
    // the run finds the flag down and does not cancel a dialog that has already ended.
    state->isOpen = false;
    if (system) system->SetDisplayItemDetail(false);
    if (failure) std::rethrow_exception(failure);
}

Engine::Task<> InventoryPresenter::OnGainItemAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                   Model gained) {
    if (!gained || gained->IsMagic()) co_return;
    // An item may be gained while the game is not Playing, so the page turn and the detail wait
    // until it is.
    auto playing = Engine::WaitUntil([state] { return state->IsPlaying(); }, token);
    co_await playing;
    // Moves at most one page on. If the gained item is the fifth with 4 slots and page 0 showing,
    // the bar turns to page 1; if the page still has room, it stays.
    if (state->HasNextPage()) {
        ++state->pageIndex;
        state->Refill();
    }
    auto frame = Engine::Yield(token);
    co_await frame;
    // Read from the State only after both waits, since the system may have gone in the meantime.
    Engine::Ref<BrimwaldGameSystem> system = state->system;
    if (!system) co_return;
    // The selection must come first, because OnDisplayItemDetailAsync shows whichever item is
    // selected when it runs.
    system->OnSelectedInventoryItem(gained);
    system->SetDisplayItemDetail(true, true);
}

Engine::Task<> InventoryPresenter::RefillWhenPlayingAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                          bool backToFirstPage) {
    auto playing = Engine::WaitUntil([state] { return state->IsPlaying(); }, token);
    co_await playing;
    // The page is reset and the items are read after the wait, so several changes made outside
    // play all appear in the first refill.
    if (backToFirstPage) state->pageIndex = 0;
    state->Refill();
}

// Ends the subscriptions, some of which capture this presenter directly and must not run after it
// is destroyed.
void InventoryPresenter::OnDestroy() { _setupDisposable.Dispose(); }

}  // namespace OrvantaGames::Brimwald
