/*
 * Fills a row of slots with the held items that pass the magic predicate and ties them to the game
 * system's selection and detail values. Setup makes a fresh State and subscribes the handlers,
 * nearly all of which work through that shared State instead of the presenter. Taps and gained
 * items only write the selection and the detail flag; the dialog itself is opened and closed by
 * the one handler that listens to that flag. A closed dialog writes the flag back to false, which
 * completes the circle.
 */
#include "Scripts/EscapeGame/UI/Presenter/MagicStockPresenter.h"

#include <exception>

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/UI/Dialog/MagicDetailDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::MagicStockPresenter)

namespace OrvantaGames::Brimwald {

using Model = std::shared_ptr<InventoryStockModel>;

// What the handlers of one set-up share. A handler still waiting when Setup runs again goes on
// with its old State, so it cannot change the flags of the new set-up.
struct MagicStockPresenter::State {
    Engine::Ref<MagicStockPresenter> presenter;
    Engine::Ref<BrimwaldGameSystem> system;
    std::shared_ptr<PossessedInventoryModel> held;
    MagicPredicate isMagic;
    bool displayed = false;
    bool isOpen = false;

    // A null model and an empty predicate both count as not magic; calling an empty std::function
    // would throw.
    bool IsMagic(const Model& model) const { return model && isMagic && isMagic(*model); }
    bool IsPlaying() const {
        return system && system->CurrentGameStatus().Value() == Constants::GameStatus::Playing;
    }
};

namespace {

// Logs the message as an exception without throwing it, so the caller carries on.
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

}  // namespace

bool MagicStockPresenter::IsDisplayed() const noexcept { return _state && _state->displayed; }
bool MagicStockPresenter::IsDetailOpen() const noexcept { return _state && _state->isOpen; }

// Rebuilds the whole strip from the held list. With 3 slots and the held items magic A, plain B,
// magic C, the slots receive A, C and nullptr.
void MagicStockPresenter::Refill(const State& state) {
    _workStockModels.clear();
    if (state.held) {
        for (const auto& model : state.held->PossessedInventorys()) {
            // One magic item per slot; the strip has no pages.
            if (_workStockModels.size() >= _inventoryMagicList.size()) break;
            if (state.IsMagic(model)) _workStockModels.push_back(model);
        }
    }
    // Every slot is written, also those past the last model: after a removal they would otherwise
    // keep the item of the earlier fill.
    for (std::size_t k = 0; k < _inventoryMagicList.size(); ++k) {
        if (_inventoryMagicList[k]) _inventoryMagicList[k]->Setup(k < _workStockModels.size() ? _workStockModels[k] : nullptr);
    }
}

void MagicStockPresenter::Setup(const std::shared_ptr<PossessedInventoryModel>& possessedInventoryModel) {
    // Comes first, so the handlers of the previous set-up are gone before the state and the slots
    // change.
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    auto state = std::make_shared<State>();
    _state = state;
    state->presenter = Engine::Ref<MagicStockPresenter>(this);
    state->held = possessedInventoryModel;
    // The predicate is copied here, so a later SetMagicPredicate takes effect only with the next
    // Setup.
    state->isMagic = _isMagic;
    for (auto& item : _inventoryMagicList) {
        if (item) item->Setup(nullptr);
    }
    state->system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (_displayAnimator) _displayAnimator->ResetAll(false);
    // Starts as false together with the reset animator; OnToggle takes the direction of the slide
    // from this flag, so the two must agree.
    state->displayed = false;

    // Subscribed before the check for a game system, because sliding the strip in and out works
    // without one.
    if (_displayToggleButton) {
        _setupDisposable.Add(_displayToggleButton->OnClickAsObservable().Subscribe([state](Engine::Rx::Unit) { OnToggle(state); }));
    }
    // Without a game system there is nothing to select in or listen to: the strip is filled once,
    // and later changes of the held items are not followed.
    if (!state->system) {
        Report("MagicStockPresenter: the scene has no game system; the strip shows the held magic items only.");
        Refill(*state);
        return;
    }
    auto& system = *state->system;
    for (auto& item : _inventoryMagicList) {
        if (!item) continue;
        _setupDisposable.Add(item->OnTapAsObservable().Subscribe([state](Model tapped) { OnTap(state, tapped); }));
    }
    _setupDisposable.Add(Core::StreamExtensions::SubscribeAwait<bool>(
        system.DisplayItemDetail(),
        [state](Engine::CancellationToken token, bool display) { return OnDisplayItemDetailAsync(token, state, display); }));
    _setupDisposable.Add(Core::StreamExtensions::SubscribeAwait<Model>(
        system.GainItemAsObservable(),
        [state](Engine::CancellationToken token, Model gained) { return OnGainItemAsync(token, state, gained); }));
    // This handler captures the presenter itself, not the State, so it relies on the subscription
    // ending no later than the presenter, which OnDestroy sees to.
    _setupDisposable.Add(system.SelectedItem().Subscribe([this](Model selected) {
        for (auto& item : _inventoryMagicList) {
            if (item) item->SetSelectedActive(selected);
        }
    }));
    // One added or removed item can shift all slots behind it, so both events refill the whole
    // strip.
    if (possessedInventoryModel) {
        const auto& collection = possessedInventoryModel->PossessedInventorys();
        _setupDisposable.Add(collection.ObserveAdd().Subscribe([state](const Engine::Rx::CollectionAddEvent<Model>&) {
            if (state->presenter) state->presenter->Refill(*state);
        }));
        _setupDisposable.Add(collection.ObserveRemove().Subscribe([state](const Engine::Rx::CollectionRemoveEvent<Model>&) {
            if (state->presenter) state->presenter->Refill(*state);
        }));
    }
    // The events above report later changes only; this call shows what is already held.
    Refill(*state);
}

// Flips the strip between in and out. The old state is the animator's first argument: false when
// the strip is to appear, true when it is to go.
void MagicStockPresenter::OnToggle(const std::shared_ptr<State>& state) {
    auto presenter = state->presenter;
    if (!presenter) return;
    const bool wasDisplayed = state->displayed;
    if (auto& animator = presenter->_displayAnimator) {
        // A press during a running slide goes to Resume instead of Play. The displayed flag flips
        // at each press without waiting for the slide, so two quick presses end where they began.
        if (animator->IsPlaying()) {
            animator->Resume(wasDisplayed, false);
        } else {
            animator->Play(wasDisplayed, false);
        }
    }
    state->displayed = !wasDisplayed;
    // A magic item that is still selected would be out of sight once the strip is in, so its
    // selection is cleared. A selected item that is not magic stays selected.
    if (wasDisplayed && state->system && state->IsMagic(state->system->SelectedItem().Value())) {
        state->system->OnSelectedInventoryItem(nullptr);
    }
}

// Repeated taps on one item step through its states: the first selects it, the second sets the
// detail flag, and a third with the flag still set clears the selection. The click sound belongs
// to the first step only. Taps while the strip is in are ignored.
void MagicStockPresenter::OnTap(const std::shared_ptr<State>& state, const Model& tapped) {
    auto& system = state->system;
    if (!system || !state->displayed) return;
    if (tapped == system->SelectedItem().Value()) {
        if (system->DisplayItemDetail().Value()) {
            system->OnSelectedInventoryItem(nullptr);
        } else {
            system->SetDisplayItemDetail(true);
        }
        return;
    }
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(Constants::SeType::Click04));
    system->OnSelectedInventoryItem(tapped);
}

// Follows the detail flag. On true it opens the dialog for a selected magic item and stays
// suspended until the dialog ends; on false it cancels the dialog this strip has open.
Engine::Task<> MagicStockPresenter::OnDisplayItemDetailAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                             bool display) {
    Engine::Ref<BrimwaldGameSystem> system = state->system;
    if (!system) co_return;
    const int32_t id = static_cast<int32_t>(Constants::DialogType::MagicDetail);
    auto manager = Core::DialogManager::Instance();
    if (!display) {
        if (state->isOpen && manager) manager->CancelDialog(id);
        state->isOpen = false;
        co_return;
    }
    Model selected = system->SelectedItem().Value();
    // The flag is left as it is here: the detail of an item that is not magic is not this strip's
    // to open or end.
    if (!state->IsMagic(selected)) co_return;
    // Set before the wait, so that a false arriving while the dialog is open finds it and cancels
    // the dialog.
    state->isOpen = true;
    // Whatever ends the opening, the open flag is cleared; a failure then goes on to the
    // run's task.
    std::exception_ptr failure;
    try {
        if (!manager) throw Engine::InvalidOperationException("MagicStockPresenter: no dialog manager to open the magic detail.");
        auto opening = manager->OpenDialogAsync<MagicDetailDialogParameter, MagicDetailDialogResult>(
            token, id, std::make_shared<MagicDetailDialogParameter>(selected));
        co_await opening;
    } catch (...) {
        failure = std::current_exception();
    }
    state->isOpen = false;
    if (failure) std::rethrow_exception(failure);
    // Uses the model taken before the wait, so the check concerns the item whose detail was shown,
    // even if the selection has changed since.
    if (static_cast<int32_t>(selected->InventoryStockType()) == MagicTutorialItemTypeValue) PlayMagicTutorialAsync();
    // The false this publishes finds isOpen already cleared, so it leads to no cancel.
    if (system) system->SetDisplayItemDetail(false);
}

Engine::Task<> MagicStockPresenter::OnGainItemAsync(Engine::CancellationToken token, std::shared_ptr<State> state,
                                                    Model gained) {
    if (!state->IsMagic(gained)) co_return;
    auto playing = Engine::WaitUntil([state] { return state->IsPlaying(); }, token);
    co_await playing;
    // Read after the wait, since the game system may have gone in the meantime.
    Engine::Ref<BrimwaldGameSystem> system = state->system;
    if (!system) co_return;
    // The selection must be written before the flag: the detail handler reads the selected item
    // when the flag turns true and would otherwise see the earlier one. The displayed flag plays
    // no part, so the detail opens even with the strip in.
    system->OnSelectedInventoryItem(gained);
    system->SetDisplayItemDetail(true);
}

// Plays while the saved progress is 0 (also the default) or 1, then stores 2, so the next call
// returns at once. Without a dialog manager nothing is stored and the tutorial stays due.
Engine::Task<> MagicStockPresenter::PlayMagicTutorialAsync() {
    auto save = Core::SaveManager::Instance();
    if (!save || save->GetIntValue(Core::TutorialManager::TutorialProgressKey, 0) > 1) co_return;
    auto manager = Core::DialogManager::Instance();
    if (!manager) co_return;
    auto opening = manager->OpenDialogAsync<TutorialDialogParameter, TutorialDialogResult>(
        {}, static_cast<int32_t>(Constants::DialogType::Tutorial),
        std::make_shared<TutorialDialogParameter>(Constants::TutorialType::Magic));
    co_await opening;
    if (auto saved = Core::SaveManager::Instance()) saved->SetIntValue(Core::TutorialManager::TutorialProgressKey, MagicTutorialProgress);
}

void MagicStockPresenter::OnDestroy() { _setupDisposable.Dispose(); }

}  // namespace OrvantaGames::Brimwald
