// The six action behaviours: what each one shows in the world and when it counts for the
// tap walk; the walk itself performs their actions (BrimwaldGameSystem).
#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/Behaviour/BehaviourSupport.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveCameraBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveChangeSceneItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveConvertItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveGainItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveMysteryDialogBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveUseItemBehaviour.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveCameraBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveChangeSceneItemBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveConvertItemBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveGainItemBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveMysteryDialogBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveUseItemBehaviour)

namespace OrvantaGames::Brimwald {

namespace {

using SolvedMysteryInfo = BrimwaldGameSystem::SolvedMysteryInfo;
using Core::DisposableExtensions;

constexpr float UseFlashDuration = 0.2f;

using detail::Self;

// Gives null both when there is no inventory service and when the lookup finds no entry;
// IsAlreadyGain treats the two alike, as not gained.
std::shared_ptr<Core::InventorySystem::InventorySaveInfo> InventoryEntry(Constants::InventoryStockType type) {
    auto inventory = Core::InventorySystem::Instance();
    return inventory ? inventory->GetInventory(static_cast<int32_t>(type)) : nullptr;
}

}  // namespace

// ---- change scene -------------------------------------------------------------------------

void InteractiveChangeSceneItemBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    Core::Extensions::ChangeActive(Self(this), true);
}

// ---- gain item ----------------------------------------------------------------------------

bool InteractiveGainItemBehaviour::IsAlreadyGain() const { return InventoryEntry(inventoryStockType) != nullptr; }

bool InteractiveGainItemBehaviour::CheckActive() const { return IsClearedPremiseMystery() && !IsAlreadyGain(); }

// Switches the item's picture in the world, which is separate from the active state of the
// behaviour itself. Empty mesh entries are skipped.
void InteractiveGainItemBehaviour::SetObjActive(bool active) {
    for (const auto& mesh : _targetMeshList) {
        if (mesh) mesh->SetEnabled(active);
    }
    detail::SetAllActive(_targetObjectList, active);
}

// Starts inactive and then takes one of three paths: premise solved and item not held offers the
// item at once, premise solved and item held hides the picture for good, and premise unsolved
// waits for its announcement.
void InteractiveGainItemBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    Core::Extensions::ChangeActive(Self(this), false);
    const bool active = CheckActive();
    if (IsClearedPremiseMystery()) {
        if (active) {
            SetupGainItemEvent();
        } else {
            // The behaviour stays inactive from the call above and nothing is subscribed, since an
            // item already held has nothing left to offer.
            SetObjActive(false);
        }
        return;
    }
    const auto premise = PremiseMysteryType();
    // Until the premise is announced the target meshes and objects keep the state they have;
    // SetupGainItemEvent is the first to touch them.
    DisposableExtensions::AddTo(detail::SolvedAnnouncements().Subscribe([this, premise](const SolvedMysteryInfo& info) {
        if (info.MysteryType == premise) SetupGainItemEvent();
    }), SetupDisposable());
}

void InteractiveGainItemBehaviour::SetupGainItemEvent() {
    Core::Extensions::ChangeActive(Self(this), true);
    // Holdings are looked up again because this may run long after Setup, when the item could have
    // been gained some other way.
    SetObjActive(!IsAlreadyGain());
    auto inventory = Core::InventorySystem::Instance();
    if (!inventory) return;
    const int32_t key = static_cast<int32_t>(inventoryStockType);
    DisposableExtensions::AddTo(
        inventory->UpdateInventoryAsObservable().Subscribe(
            [this, key](const std::shared_ptr<Core::InventorySystem::InventorySaveInfo>& entry) {
                // The stream reports changes to other items as well, so entries with a different
                // key are passed over.
                if (!entry || entry->targetKey != key) return;
                // The picture follows a fresh lookup, not the mere fact of an update, while the
                // behaviour itself goes inactive on an update of its key either way.
                SetObjActive(!IsAlreadyGain());
                Core::Extensions::ChangeActive(Self(this), false);
            }),
        SetupDisposable());
}

// ---- use item -----------------------------------------------------------------------------

bool InteractiveUseItemBehaviour::IsCleared() const {
    // A named mystery decides alone, even if the item has been used elsewhere; the item's used
    // state counts only when the mystery is None. Without a game system such an item counts as not
    // used.
    if (_mysteryType != Constants::MysteryType::None) return IsSolvedMystery(_mysteryType);
    auto gameSystem = detail::CurrentGameSystem();
    return gameSystem && gameSystem->IsUsed(inventoryStockType);
}

bool InteractiveUseItemBehaviour::CheckActive() const {
    return IsClearedPremiseMystery() && IsSolvedMystery(_premiseMysteryType2) && !IsCleared();
}

void InteractiveUseItemBehaviour::SetObjectActive(bool isItemUsed) {
    detail::SetAllActive(_activeInNotUsingItemList, !isItemUsed);
    detail::SetAllActive(_activeInUsedItemList, isItemUsed);
}

void InteractiveUseItemBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    // The finished state needs both premises as well as the use itself. It is restored without
    // fade, gift or subscription, so loading a solved scene does not replay the sequence.
    if (IsClearedPremiseMystery() && IsSolvedMystery(_premiseMysteryType2) && IsCleared()) {
        SetObjectActive(true);
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    SetObjectActive(false);
    // Each announcement starts OnUsedAsync, which does its own filtering, and the subscription
    // lasts as long as the setup's disposable.
    DisposableExtensions::AddTo(Core::StreamExtensions::SubscribeAwait<SolvedMysteryInfo>(
                                    detail::SolvedAnnouncements(),
                                    [this](Engine::CancellationToken token, SolvedMysteryInfo info) {
                                        return OnUsedAsync(token, info);
                                    }),
                                SetupDisposable());
}

Engine::Task<> InteractiveUseItemBehaviour::OnUsedAsync(Engine::CancellationToken token, SolvedMysteryInfo info) {
    // Item, mystery and use type must all agree. The same item used for another mystery, for
    // example, ends here without any effect.
    if (info.InventoryStockType != inventoryStockType || info.MysteryType != _mysteryType ||
        info.UseItemType != _useItemType) {
        co_return;
    }
    // Taken only after the filter, so foreign announcements never block input. As a local of the
    // coroutine it is released when the sequence ends, also when a cancelled fade or delay throws.
    detail::SequenceScope sequence;
    if (_fadeInUsingItem) {
        co_await Core::FadeManager::Scene()->FadeOutAsync(token, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), UseFlashDuration,
                                                          Core::Tween::EaseType::EaseInOutQuart);
    }
    // With the fade on, the objects are swapped while the screen is fully white, so the player
    // does not see them change.
    SetObjectActive(true);
    Core::Extensions::ChangeActive(Self(this), false);
    if (_fadeInUsingItem) {
        // The white screen is held this long after the swap before the picture returns.
        co_await Engine::Delay(_waitFadeInDuration, token);
        co_await Core::FadeManager::Scene()->FadeInAsync(token, UseFlashDuration, Core::Tween::EaseType::EaseInOutQuart);
    }
    if (_gainItemInClearMystery != Constants::InventoryStockType::None) {
        auto inventory = Core::InventorySystem::Instance();
        // The gift is skipped when at least one is already held, so the player does not receive a
        // second. A missing inventory counts as zero held, and the gain is then still requested.
        const int64_t held = inventory ? inventory->GetProductCount(static_cast<int32_t>(_gainItemInClearMystery)) : 0;
        auto gameSystem = detail::CurrentGameSystem();
        if (held <= 0 && gameSystem) gameSystem->ForceGainItem(_gainItemInClearMystery);
    }
}

// ---- convert item -------------------------------------------------------------------------

bool InteractiveConvertItemBehaviour::CheckActive() const {
    return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType);
}

void InteractiveConvertItemBehaviour::SetObjectActive(bool isItemUsed) {
    detail::SetAllActive(_activeInNotUsingItemList, !isItemUsed);
    detail::SetAllActive(_activeInUsedItemList, isItemUsed);
}

void InteractiveConvertItemBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    // Already converted: the result is shown at once and nothing is subscribed.
    if (IsClearedPremiseMystery() && IsSolvedMystery(_mysteryType)) {
        SetObjectActive(true);
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    SetObjectActive(false);
    Core::Extensions::ChangeActive(Self(this), true);
    DisposableExtensions::AddTo(detail::SolvedAnnouncements().Subscribe([this](const SolvedMysteryInfo& info) {
        // Only item and mystery are compared here; unlike the use-item behaviour, the use type
        // plays no part.
        if (info.InventoryStockType != _useInventoryStockType || info.MysteryType != _mysteryType) return;
        // The scope lasts only for this callback, so input is blocked and the Event status
        // requested just while the objects are swapped.
        detail::SequenceScope sequence;
        SetObjectActive(true);
        Core::Extensions::ChangeActive(Self(this), false);
    }), SetupDisposable());
}

// ---- mystery dialog -----------------------------------------------------------------------

bool InteractiveMysteryDialogBehaviour::CheckActive() const {
    return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType);
}

void InteractiveMysteryDialogBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    if (IsClearedPremiseMystery() && IsSolvedMystery(_mysteryType)) {
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    // The behaviour is active even while its premise is unsolved; it is CheckActive that stays
    // false until then.
    Core::Extensions::ChangeActive(Self(this), true);
    DisposableExtensions::AddTo(detail::SolvedAnnouncements().Subscribe([this](const SolvedMysteryInfo& info) {
        if (info.MysteryType == _mysteryType) {
            // Solving the dialog's own mystery is tested first, so it retires the behaviour even
            // if premise and mystery are the same.
            Core::Extensions::ChangeActive(Self(this), false);
        } else if (info.MysteryType != Constants::MysteryType::None && info.MysteryType == PremiseMysteryType() &&
                   CheckActive()) {
            // None is ruled out above because a behaviour without a premise would otherwise match
            // an announcement that carries no mystery. CheckActive then makes sure the dialog's
            // own mystery is still open.
            Core::Extensions::ChangeActive(Self(this), true);
        }
    }), SetupDisposable());
}

}  // namespace OrvantaGames::Brimwald
