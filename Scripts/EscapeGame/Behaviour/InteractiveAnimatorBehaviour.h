/*
 * Ties an animator sequence to one camera cut as a world behaviour: the field table binds the
 * stage data to the members, and the overridden set-up builds on the base pass, whose scope holds
 * its subscriptions.
 */
#pragma once

#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/TweenAnimatorSequencer.h"

namespace OrvantaGames::Brimwald {

// Plays its sequence while the camera shows its cut and resets it whenever another cut (or
// none) is shown, whatever the mysteries.
class InteractiveAnimatorBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveAnimatorBehaviour")

public:
    InteractiveAnimatorBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveAnimatorBehaviour>& t) {
        // Adds the base's premise, sound and sound delay to this type's table; without it they
        // would keep their defaults.
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveAnimatorBehaviour::_mysteryType);
        t.Field("_animatorSequencer", &InteractiveAnimatorBehaviour::_animatorSequencer);
        t.Field("_delay", &InteractiveAnimatorBehaviour::_delay);
        t.Field("_cameraCut", &InteractiveAnimatorBehaviour::_cameraCut);
    }

    // False keeps it out of the tap walk, so a tap on the object never runs it.
    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }

private:
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    Engine::Ref<TweenAnimatorSequencer> _animatorSequencer;
    float _delay = 0.0f;
    Constants::CameraCutType _cameraCut = Constants::CameraCutType::None;
};

}  // namespace OrvantaGames::Brimwald
