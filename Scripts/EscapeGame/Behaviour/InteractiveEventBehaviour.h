#pragma once

#include <vector>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// A scripted event played once when its mystery is solved: a tween of the world, a sound
// and an event camera at once, under an input block and the Event status; afterwards it may
// send an event trigger. At set-up the tween is put in the state before the event (armed)
// or after it (mystery solved). While the premise is unsolved the behaviour shows the state
// before the event and decides again when the premise is announced. Switched off for good
// once its ignore mystery is solved.
class InteractiveEventBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveEventBehaviour")

public:
    InteractiveEventBehaviour() { _waitTask.reserve(3); }
    static void DescribeFields(Engine::FieldTable<InteractiveEventBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveEventBehaviour::_mysteryType);
        t.Field("_eventCameraType", &InteractiveEventBehaviour::_eventCameraType);
        t.Field("_eventDelay", &InteractiveEventBehaviour::_eventDelay);
        t.Field("_tweenDelay", &InteractiveEventBehaviour::_tweenDelay);
        t.Field("_reverse", &InteractiveEventBehaviour::_reverse);
        t.Field("_tweenAnimator", &InteractiveEventBehaviour::_tweenAnimator);
        t.Field("_applyIgnoreMysteryType", &InteractiveEventBehaviour::_applyIgnoreMysteryType);
        t.Field("_eventTriggerType", &InteractiveEventBehaviour::_eventTriggerType);
    }

    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;

    // Fails at once on a cancelled token. Immediate: the tween jumps to its start (or, with
    // reverse, its end). Otherwise the tween, the sound and the event camera start together
    // and the task ends when all three have.
    Engine::Task<> ApplyAsync(bool immediate, bool reverse, Engine::CancellationToken token);
    Engine::Task<> PlayEventAsync(Engine::CancellationToken token, float delay);
    Engine::Task<> PlayTweenAsync(Engine::CancellationToken token, float delay, bool reverse);

    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    Constants::MysteryType IgnoreMysteryType() const noexcept { return _applyIgnoreMysteryType; }

private:
    void Decide();
    Engine::Task<> OnSolvedAsync(Engine::CancellationToken token);

    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    Constants::EventCameraType _eventCameraType = Constants::EventCameraType::InvokeCrystalGrave;
    float _eventDelay = 0.0f;
    float _tweenDelay = 0.0f;
    bool _reverse = false;
    Engine::Ref<Core::Tween::TweenAnimator> _tweenAnimator;
    Constants::MysteryType _applyIgnoreMysteryType = Constants::MysteryType::None;
    Constants::EventTriggerType _eventTriggerType = Constants::EventTriggerType::None;
    std::vector<Engine::Task<>> _waitTask;
};

}  // namespace OrvantaGames::Brimwald
