#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// One live particle, in the system's local space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    // Index of the particle in emission order since the last restart; with the seed it
    // fixes the particle's direction, so the same seed and time give the same particles.
    uint32_t emissionIndex = 0;
};

// A small, deterministic particle emitter. While it plays it emits EmissionRate()
// particles per second for Duration() seconds (for ever when looping), each flying from
// the origin in a direction drawn from the system's random stream at StartSpeed() for
// StartLifetime() seconds. The running engine advances every playing or still-alive system
// once per frame, after the component updates, by the scaled frame delta times the
// simulation speed.
//
// Random seed: a restart (Play from the stopped state, or Simulate with restart) reseeds
// the random stream from RandomSeed(). With UseAutoRandomSeed() (the default) every
// restart first draws a new seed from Engine::Random, except the first restart after
// SetRandomSeed, which keeps the seed that was set. So setting the seed before a restart
// always replays the same particles.
//
// "With children" covers the particle systems of every descendant object, inactive ones
// included, this system first.
class ParticleSystem final : public Component {
    ENGINE_TYPE_NAME("Engine.ParticleSystem")
public:
    // Play(withChildren) leaves emission running; Stop chooses what happens to live particles.
    enum class StopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

    ParticleSystem() = default;

    static void DescribeFields(FieldTable<ParticleSystem>& t) {
        t.Field("_duration", &ParticleSystem::_duration);
        t.Field("_loop", &ParticleSystem::_loop);
        t.Field("_startLifetime", &ParticleSystem::_startLifetime);
        t.Field("_startSpeed", &ParticleSystem::_startSpeed);
        t.Field("_emissionRate", &ParticleSystem::_emissionRate);
        t.Field("_maxParticles", &ParticleSystem::_maxParticles);
        t.Field("_playOnAwake", &ParticleSystem::_playOnAwake);
        t.Field("_simulationSpeed", &ParticleSystem::_simulationSpeed);
        t.Field("_randomSeed", &ParticleSystem::_randomSeed);
        t.Field("_useAutoRandomSeed", &ParticleSystem::_useAutoRandomSeed);
    }

    // --- settings ---
    float Duration() const noexcept { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const noexcept { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float StartLifetime() const noexcept { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float StartSpeed() const noexcept { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float EmissionRate() const noexcept { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }
    int32_t MaxParticles() const noexcept { return _maxParticles; }
    void SetMaxParticles(int32_t count) { _maxParticles = count; }
    // Play whenever the component's object becomes active (default true).
    bool PlayOnAwake() const noexcept { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Factor on the frame delta of the per-frame advance (default 1); Simulate ignores it.
    float SimulationSpeed() const noexcept { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }

    uint32_t RandomSeed() const noexcept { return _randomSeed; }
    void SetRandomSeed(uint32_t seed);
    bool UseAutoRandomSeed() const noexcept { return _useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool automatic) { _useAutoRandomSeed = automatic; }

    // --- state ---
    // Seconds since the last restart (of the emission cycle when looping).
    float Time() const noexcept { return _time; }
    bool IsPlaying() const noexcept { return _playing; }
    bool IsEmitting() const;
    // Neither emitting nor holding live particles.
    bool IsStopped() const noexcept { return !_emitting && _particles.empty(); }
    // Left by Simulate: holds its particles until Play.
    bool IsPaused() const noexcept { return _paused; }
    int32_t ParticleCount() const noexcept { return static_cast<int32_t>(_particles.size()); }
    const std::vector<Particle>& Particles() const noexcept { return _particles; }

    // --- control ---
    // Starts playing; from the stopped state this is a restart (time 0, reseeded).
    // A playing system is left as it is.
    void Play(bool withChildren = true);
    // Stops emitting; with StopEmittingAndClear the live particles go too.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emitting, or any live particle (in the children too when asked).
    bool IsAlive(bool withChildren = true) const;
    // Fast-forwards by t seconds and leaves the system paused there. With restart the
    // system first goes back to time 0 and reseeds (see above). With fixedTimeStep the
    // time is advanced in steps of at most 1/50 s, otherwise in one step; the emitter's
    // motion is exact either way.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    // Per-frame advance by dt scaled seconds (SimulationSpeed applied here); the engine
    // calls it, tests may too.
    void AdvanceFrame(float scaledDeltaTime);

protected:
    void OnEnable() override;

private:
    std::vector<ParticleSystem*> SelfAndChildren(bool withChildren) const;
    void Restart();
    void Step(float dt);
    uint32_t NextRandom();

    float _duration = 5.0f;
    bool _loop = true;
    float _startLifetime = 5.0f;
    float _startSpeed = 5.0f;
    float _emissionRate = 10.0f;
    int32_t _maxParticles = 1000;
    bool _playOnAwake = true;
    float _simulationSpeed = 1.0f;
    uint32_t _randomSeed = 0;
    bool _useAutoRandomSeed = true;
    bool _seedPending = false;

    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _registered = false;
    float _time = 0.0f;
    double _emitClock = 0.0;      // emitting seconds since the restart
    uint32_t _emissionCount = 0;  // particles emitted since the restart
    uint64_t _randomState = 0;
    std::vector<Particle> _particles;
};

}  // namespace Engine
