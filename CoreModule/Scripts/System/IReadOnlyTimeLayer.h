#pragma once

#include <memory>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Unit.h"

namespace OrvantaGames::Core {

// One scale in a chain of time scales, as its readers see it.
class IReadOnlyTimeLayer {
public:
    virtual ~IReadOnlyTimeLayer() = default;

    // This frame's delta of the layer in seconds: the effective scale times the engine's
    // unscaled frame delta.
    virtual float DeltaTime() const = 0;
    // The effective scale: the parent's effective scale (the engine's global time scale at a
    // root) times the local scale, or 0 while paused. A new subscriber gets the current value
    // at once, then only changes.
    virtual Engine::Rx::ReadOnlyReactiveProperty<float> TimeScale() const = 0;
    // The layer's own factor, never below 0.
    virtual float LocalTimeScale() const = 0;
    // The parent; none at a root.
    virtual std::shared_ptr<IReadOnlyTimeLayer> ParentTimeLayer() const = 0;
    // Publishes once when the layer is disposed, then completes; a later subscriber gets only
    // the completion.
    virtual Engine::Rx::Observable<Engine::Rx::Unit> OnDisposeAsObservable() const = 0;
};

}  // namespace OrvantaGames::Core
