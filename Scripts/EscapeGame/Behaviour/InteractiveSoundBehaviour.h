#pragma once

#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "Engine/Audio/AudioPlayHandle.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// Plays its sound while its object is enabled in the current cut and the sound is wanted:
// once the premise is solved, or, with reverse active, only while it is unsolved. It holds
// at most one play, and only ever stops that play: the pooled source may since play another
// sound, which is left alone. A play that has ended is dropped, so entering the cut again
// plays again; disabling the object also cancels a start still waiting on its delay.
class InteractiveSoundBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveSoundBehaviour")

public:
    InteractiveSoundBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveSoundBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_reverseActive", &InteractiveSoundBehaviour::_reverseActive);
    }

    bool EvaluateSystemLogic() const override { return false; }
    void Setup() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Starts the sound unless a play of it still sounds or is about to start.
    void PlaySe();
    // Cancels a pending start and stops this behaviour's play if it still sounds.
    void StopSe();
    bool IsSeActive() const { return CheckActive() != _reverseActive; }
    // The play this behaviour started last (empty before the first, or when nothing played).
    const Engine::AudioPlayHandle& CurrentPlay() const noexcept { return _audioSource; }

private:
    Engine::Task<> StartAsync(Engine::CancellationToken token);

    bool _reverseActive = false;
    Engine::AudioPlayHandle _audioSource;
    bool _starting = false;
    Core::SimpleCancellation _startCancellation;
};

}  // namespace OrvantaGames::Brimwald
