/*
 * Emits particles on a clock, moves them in straight lines and removes them when their lifetime
 * runs out. Once per frame a shared service calls AdvanceFrame on the playing systems of active
 * objects, and that leads to Step, where all motion, ageing and emission happen; Simulate calls
 * Step directly. Play, Stop, Clear and Simulate steer this through the _playing, _emitting and
 * _paused flags. Restart resets the clock, the count and the random state together, so a given
 * seed replays the same sequence of directions.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Random/Random.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(Engine::ParticleSystem)

namespace Engine {

namespace {

constexpr float kFixedStep = 0.02f;

// Advances the engine's particle systems once per frame, after the component updates.
struct ParticleService final : detail::RuntimeService {
    std::vector<Ref<ParticleSystem>> systems;
    Disposable frame;

    ParticleService() {
        frame = detail::Runtime::Current().AddSystem(detail::SystemPhase::AfterUpdate, [this] { Advance(); });
    }
    // The frame callback captures this, so it is removed before the service goes away.
    ~ParticleService() override { frame.Dispose(); }

    void Advance() {
        std::erase_if(systems, [](const Ref<ParticleSystem>& s) { return !s; });
        float dt = Time::DeltaTime();
        // Walking a copy keeps the loop valid if a system registers meanwhile; references are
        // checked again in case one has died since.
        auto snapshot = systems;
        for (auto& ref : snapshot) {
            ParticleSystem* s = ref.Get();
            if (s && s->IsPlaying() && s->Owner().ActiveInHierarchy()) s->AdvanceFrame(dt);
        }
    }
};

}  // namespace

// Takes effect at the next Restart, not in the running sequence. The pending flag lets this seed
// win once over automatic seeding; later restarts draw a new one if that is on.
void ParticleSystem::SetRandomSeed(uint32_t seed) {
    _randomSeed = seed;
    _seedPending = true;
}

bool ParticleSystem::IsEmitting() const { return _emitting; }

std::vector<ParticleSystem*> ParticleSystem::SelfAndChildren(bool withChildren) const {
    std::vector<ParticleSystem*> out;
    if (!withChildren) {
        out.push_back(const_cast<ParticleSystem*>(this));
        return out;
    }
    out.push_back(const_cast<ParticleSystem*>(this));
    for (auto& ref : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
        // The search may find this system too; listing it twice would make Simulate advance it
        // twice.
        if (ref.Get() != this) out.push_back(ref.Get());
    }
    return out;
}

void ParticleSystem::OnEnable() {
    // Registers only once, since a second entry after re-enabling would advance the system twice
    // per frame.
    if (!_registered) {
        detail::Runtime::Current().Service<ParticleService>().systems.emplace_back(this);
        _registered = true;
    }
    if (_playOnAwake) Play(false);
}

uint32_t ParticleSystem::NextRandom() {
    // splitmix64: small, fast, and the same on every machine.
    uint64_t z = (_randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void ParticleSystem::Restart() {
    _particles.clear();
    _emitClock = 0.0;
    _emissionCount = 0;
    _time = 0.0f;
    if (_useAutoRandomSeed && !_seedPending) {
        _randomSeed = static_cast<uint32_t>(Random::Range(std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
    }
    _seedPending = false;
    _randomState = _randomSeed;
}

void ParticleSystem::Step(float dt) {
    // A zero step does nothing at all, so simulating to 0 after a restart does not even emit the
    // particle due at time 0.
    if (dt <= 0.0f) return;
    // Existing particles move before new ones are added, because new ones are created already
    // advanced to the end of the step.
    for (auto& p : _particles) {
        p.position = p.position + p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (_emitting) {
        double clock = _emitClock + dt;
        double end = _loop ? std::numeric_limits<double>::infinity() : static_cast<double>(_duration);
        if (_emissionRate > 0.0f) {
            for (;;) {
                // Emission times come from the count, not from a running sum, so they do not
                // depend on how time is cut into steps. At rate 10, a first step of 0.25 emits at
                // 0, 0.1 and 0.2, with ages 0.25, 0.15 and 0.05. Without looping, a time equal to
                // the duration is excluded: one second at rate 10 gives 10 particles.
                double at = static_cast<double>(_emissionCount) / _emissionRate;
                if (at > clock || at >= end) break;
                uint32_t index = _emissionCount++;
                // A direction uniform on the unit sphere, drawn in emission order.
                float u = static_cast<float>(NextRandom()) / 4294967296.0f;
                float v = static_cast<float>(NextRandom()) / 4294967296.0f;
                // Spacing z evenly over -1 to 1 covers equal areas of the sphere; u = 0.25 gives z
                // = 0.5 and r of about 0.866. The max below guards the root against a slightly
                // negative rounding result.
                float z = 1.0f - 2.0f * u;
                float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                float phi = 6.2831855f * v;
                Vector3 velocity(r * std::cos(phi) * _startSpeed, r * std::sin(phi) * _startSpeed, z * _startSpeed);
                float age = static_cast<float>(clock - at);
                // Skipped particles have already used up their index and both random draws, so
                // later ones keep their directions whatever the limit or lifetime.
                if (age >= _startLifetime || static_cast<int32_t>(_particles.size()) >= _maxParticles) continue;
                Particle p;
                p.position = velocity * age;
                p.velocity = velocity;
                p.startLifetime = _startLifetime;
                p.remainingLifetime = _startLifetime - age;
                p.emissionIndex = index;
                _particles.push_back(p);
            }
        }
        _emitClock = std::min(clock, end);
        if (!_loop && clock >= end) _emitting = false;
    }
    // A looping clock of 5.5 with duration 2 shows as 1.5. The duration test avoids fmod by zero,
    // which gives NaN.
    _time = _loop && _duration > 0.0f ? static_cast<float>(std::fmod(_emitClock, static_cast<double>(_duration)))
                                      : static_cast<float>(_emitClock);
    if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : SelfAndChildren(withChildren)) {
        if (s->_playing && s->_emitting) continue;
        if (s->IsStopped()) {
            s->Restart();
            s->_emitting = true;
        } else if (!s->_emitting && !s->_paused) {
            // Emission was stopped while particles live on: a new emission cycle begins.
            s->_emitClock = 0.0;
            // Only the clock and count start over: living particles stay, and the random sequence
            // continues instead of replaying.
            s->_emissionCount = 0;
            s->_emitting = true;
        }
        // A paused system resumes as it was.
        s->_paused = false;
        s->_playing = true;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : SelfAndChildren(withChildren)) {
        s->_emitting = false;
        s->_paused = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s->_particles.clear();
        // With particles left, the system goes on playing until Step removes the last one.
        if (s->_particles.empty()) s->_playing = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : SelfAndChildren(withChildren)) {
        s->_particles.clear();
        // A system that is still emitting plays on, and its emission clock is not touched.
        if (!s->_emitting) s->_playing = false;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* s : SelfAndChildren(withChildren)) {
        if (s->_emitting || !s->_particles.empty()) return true;
    }
    return false;
}

// Advances by t at once, from the start or from the current state, without applying
// _simulationSpeed. A negative t counts as 0.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* s : SelfAndChildren(withChildren)) {
        if (restart || s->IsStopped()) {
            s->Restart();
            s->_emitting = true;
        }
        float remaining = std::max(t, 0.0f);
        if (fixedTimeStep) {
            while (remaining > 0.0f) {
                // A t of 0.05 runs as steps of 0.02, 0.02 and about 0.01.
                float step = std::min(remaining, kFixedStep);
                s->Step(step);
                remaining -= step;
            }
        } else {
            s->Step(remaining);
        }
        // Leaves the result standing: AdvanceFrame ignores a system that is not playing, until
        // Play resumes it.
        s->_playing = false;
        s->_paused = true;
    }
}

void ParticleSystem::AdvanceFrame(float scaledDeltaTime) {
    if (!_playing) return;
    Step(scaledDeltaTime * _simulationSpeed);
}

}  // namespace Engine
