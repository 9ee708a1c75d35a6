/*
 * Ties a button's clicks to an animation through a subscription made on enable and dropped on
 * disable.
 */
#include "CoreModule/Scripts/UI/ButtonRelationComponent.h"

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ButtonRelationComponent)

namespace OrvantaGames::Brimwald {

void ButtonRelationComponent::Awake() { _disposable.Setup(Engine::Ref<Engine::Component>(this)); }

void ButtonRelationComponent::OnEnable() {
    if (!_button) return;
    // The handler keeps its own reference, so a changed _animator counts from the next enable.
    Engine::Ref<PlainAnimationBase> animator = _animator;
    Core::DisposableExtensions::AddTo(_button->OnClickAsObservable().Subscribe([animator](Engine::Rx::Unit) {
        if (animator) animator->Play(false);
    }),
                                      _disposable);
}

// Without this, each re-enable would add another click handler.
void ButtonRelationComponent::OnDisable() { _disposable.Clear(); }

}  // namespace OrvantaGames::Brimwald
