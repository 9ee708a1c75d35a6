/*
 * Declares a component that links one button to one animation, both assigned through serialized
 * fields. Its click subscription lives in a disposable that Awake prepares, OnEnable fills and
 * OnDisable empties, so Awake has to run first.
 */
#pragma once

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/PlainAnimationBase.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Brimwald {

// Plays its animation forward on every click of its button while it is enabled.
class ButtonRelationComponent final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ButtonRelationComponent")

public:
    ButtonRelationComponent() = default;

    static void DescribeFields(Engine::FieldTable<ButtonRelationComponent>& t) {
        t.Field("_button", &ButtonRelationComponent::_button);
        t.Field("_animator", &ButtonRelationComponent::_animator);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // May be unset: enabling then subscribes to nothing.
    Engine::Ref<Core::OrvantaButton> _button;
    // May be unset: a click then has no effect.
    Engine::Ref<PlainAnimationBase> _animator;
    Core::SimpleDisposable _disposable;
};

}  // namespace OrvantaGames::Brimwald
