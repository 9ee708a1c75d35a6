#pragma once

#include <vector>

#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// Plays its tweens one after another, ten passes, with a pause after each tween and 2 s
// after each pass. At most one run plays: starting stops the run before it.
class TweenAnimatorSequencer final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TweenAnimatorSequencer")

public:
    static constexpr int32_t PassCount = 10;
    static constexpr float PassPause = 2.0f;

    TweenAnimatorSequencer() = default;
    static void DescribeFields(Engine::FieldTable<TweenAnimatorSequencer>& t) {
        t.Field("_tweenAnimators", &TweenAnimatorSequencer::_tweenAnimators);
        t.Field("_interval", &TweenAnimatorSequencer::_interval);
    }

    // Stops a run still playing, then starts a new one (not awaited).
    void StartAnimation();
    // Stops the run and puts every tween back at its start.
    void ResetAnimation();
    // The ten passes; all waits are scaled frame time and end with cancellation.
    Engine::Task<> PlayAnimationAsync(Engine::CancellationToken token);

protected:
    void OnDestroy() override { _animationCancellation.Dispose(); }

private:
    std::vector<Engine::Ref<Core::Tween::TweenAnimator>> _tweenAnimators;
    float _interval = 0.0f;
    Core::SimpleCancellation _animationCancellation;
};

}  // namespace OrvantaGames::Brimwald
