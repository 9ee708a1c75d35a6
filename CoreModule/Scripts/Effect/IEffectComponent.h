#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core {

// An effect instance that a manager plays, stops, speeds up and asks whether it still runs.
class IEffectComponent {
public:
    virtual ~IEffectComponent() = default;

    // The effect's scene object.
    virtual Engine::Ref<Engine::GameObject> TargetObject() const = 0;
    // The effect's speed factor.
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float timeScale) = 0;
    // Gathers what the effect needs before it is first played.
    virtual void Setup() = 0;
    virtual void Play(bool withChildren = true) = 0;
    // Stops emitting; with emittingAndClear what is alive goes at once too.
    virtual void Stop(bool withChildren = true, bool emittingAndClear = false) = 0;
    // Still emitting or showing anything.
    virtual bool IsAlive(bool withChildren = true) const = 0;
};

}  // namespace OrvantaGames::Core
