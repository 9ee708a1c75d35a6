/*
 * Shows the item given by the opening's parameter and lets a click on it run the dialog's
 * interactive behaviours. The behaviours are set up once at creation; each OnSetupAsync then
 * stores the item in _targetModel and switches the item combinations to match it.
 * OpenInternalAsync connects the button to the game system, and OnTapAsObservable reads
 * _targetModel at the moment of the click.
 */
#include "Scripts/EscapeGame/UI/Dialog/ItemDetailDialog.h"

#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rx/Factories/Never.h"
#include "Engine/Rx/Operators/Select.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveConvertItemBehaviour.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ItemDetailDialog)

namespace OrvantaGames::Brimwald {

using Model = std::shared_ptr<InventoryStockModel>;

void ItemDetailDialog::OnCreatedInternal() {
    GameDialogBase::OnCreatedInternal();
    for (auto& behaviour : _interactiveBehaviours) {
        if (behaviour) behaviour->Setup();
    }
}

Engine::Rx::Observable<Model> ItemDetailDialog::OnTapAsObservable() const {
    // Without a button the stream never emits, so callers can subscribe without a check of their
    // own.
    if (!_affectButton) return Engine::Rx::Never<Model>();
    // Ref needs a non-const pointer, which is why const is cast away; the lambda only reads
    // through it.
    Engine::Ref<ItemDetailDialog> self(const_cast<ItemDetailDialog*>(this));
    return _affectButton->OnClickAsObservable().Select([self](Engine::Rx::Unit) { return self ? self->_targetModel : Model(); });
}

Engine::Task<> ItemDetailDialog::OnSetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;

    // A missing parameter gives no item: the picture and name are then cleared, so nothing from an
    // earlier opening stays visible.
    _targetModel = DialogParameter() ? DialogParameter()->InventoryStockModel() : nullptr;
    if (_itemImage) _itemImage->SetSprite(_targetModel ? _targetModel->TargetSprite() : Engine::Ref<Engine::Sprite>());
    if (_itemName) _itemName->SetText(_targetModel ? _targetModel->TargetItemName() : std::string());
    const auto shown = _targetModel ? _targetModel->InventoryStockType() : Constants::InventoryStockType::None;
    for (auto& behaviour : _interactiveBehaviours) {
        auto* convert = dynamic_cast<InteractiveConvertItemBehaviour*>(behaviour.Get());
        // Behaviours of other kinds, and empty entries, are skipped and keep their state.
        if (!convert) continue;
        // The test of _targetModel matters because shown falls back to None; without it, a
        // combination whose target is None would become active when there is no item.
        const bool active = _targetModel && convert->TargetInventoryStockType() == shown;
        convert->Owner().SetActive(active);
        if (active) {
            convert->OnActivate();
        } else {
            convert->OnDeactivate();
        }
    }
}

Engine::Task<> ItemDetailDialog::OpenInternalAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<ItemDetailDialog> self(this);
    // Subscribed before the animation is awaited, so clicks can already arrive while it plays. The
    // emitted item is ignored; the whole behaviour list goes to the game system.
    EventDisposable().Add(OnTapAsObservable().Subscribe([self](Model) {
        if (!self) return;
        if (auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>()) {
            system->ApplyInteractiveBehaviours(self->_interactiveBehaviours);
        }
    }));
    auto play = PlayOpenAnimationAsync(token);
    co_await play;
}

}  // namespace OrvantaGames::Brimwald
