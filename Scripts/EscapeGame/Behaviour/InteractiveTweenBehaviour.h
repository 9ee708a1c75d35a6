#pragma once

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// Moves part of the world with its tween when its mystery is solved, as a scripted
// sequence under the Event status, with the game time layer at its own scale meanwhile.
// At set-up the tween is put before the movement (armed) or after it (solved), unless
// applyOnlyCleared leaves the scene data alone. While the premise is unsolved it shows the
// state before the movement and decides again when the premise is announced.
class InteractiveTweenBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveTweenBehaviour")

public:
    InteractiveTweenBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveTweenBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveTweenBehaviour::_mysteryType);
        t.Field("_tweenAnimator", &InteractiveTweenBehaviour::_tweenAnimator);
        t.Field("_delay", &InteractiveTweenBehaviour::_delay);
        t.Field("_reverse", &InteractiveTweenBehaviour::_reverse);
        t.Field("_overrideGameTimeScale", &InteractiveTweenBehaviour::_overrideGameTimeScale);
        t.Field("_applyOnlyCleared", &InteractiveTweenBehaviour::_applyOnlyCleared);
    }

    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;
    // Fails at once on a cancelled token. Immediate: the tween jumps to its start (reverse:
    // its end). Otherwise waits the delay, plays the tween once and ends when it stops.
    // Either way moved colliders are hit in their new place afterwards.
    Engine::Task<> ApplyTweenAsync(bool immediate, bool reverse, Engine::CancellationToken token);
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }

private:
    void Decide();
    Engine::Task<> OnSolvedAsync(Engine::CancellationToken token);

    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    Engine::Ref<Core::Tween::TweenAnimator> _tweenAnimator;
    float _delay = 0.0f;
    bool _reverse = false;
    float _overrideGameTimeScale = -1.0f;
    bool _applyOnlyCleared = false;
};

}  // namespace OrvantaGames::Brimwald
