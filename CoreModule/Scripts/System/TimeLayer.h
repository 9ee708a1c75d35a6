#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/IReadOnlyTimeLayer.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"

namespace OrvantaGames::Core {

namespace detail {
struct TimeLayerScopes;
}

// A node in a chain of time scales.
//
// Under a parent the layer follows the parent's effective scale through its change
// notifications, so a change anywhere up the chain reaches every descendant synchronously,
// inside the setter call. A root (no parent) compares the engine's global time scale with
// the one it saw last at each frame's update ticks and recomputes when it differs; the first
// tick after the root is made always recomputes, so until then a root reports 1. When the
// parent is disposed the layer drops it and runs on the engine's global time scale times its
// local scale from then on, without polling. Nothing is recomputed every frame.
//
// After Dispose the layer keeps its last effective scale, still answers DeltaTime and takes
// local scales (computing from the engine's global time scale). Destroying a layer that was
// not disposed detaches it from its parent without publishing its disposal. Not copyable or
// movable: parents' subscriptions refer to it. Main thread only.
class TimeLayer final : public Engine::IDisposable, public IReadOnlyTimeLayer {
public:
    explicit TimeLayer(std::shared_ptr<IReadOnlyTimeLayer> parent = nullptr);
    ~TimeLayer() override;
    TimeLayer(const TimeLayer&) = delete;
    TimeLayer& operator=(const TimeLayer&) = delete;

    // Detaches from the current parent and attaches to the new one (none: becomes a root).
    void SetParent(std::shared_ptr<IReadOnlyTimeLayer> parent);

    // Drops the parent, ends the subscriptions or the poll for good, then publishes the
    // disposal once and completes the dispose stream.
    void Dispose() override;

    float DeltaTime() const override;
    Engine::Rx::ReadOnlyReactiveProperty<float> TimeScale() const override;
    float LocalTimeScale() const override { return _localTimeScale; }
    std::shared_ptr<IReadOnlyTimeLayer> ParentTimeLayer() const override { return _parentTimeLayer; }
    Engine::Rx::Observable<Engine::Rx::Unit> OnDisposeAsObservable() const override;

    // Stores the larger of value and 0, then recomputes.
    void SetLocalTimeScale(float value);
    // A paused layer's effective scale is 0 whatever its parent does.
    void Pause();
    void Resume();
    bool IsPaused() const noexcept { return _isPaused; }

private:
    friend struct detail::TimeLayerScopes;

    void ApplyTimeScale();
    void AttachRootPoll();

    Engine::Rx::Subject<Engine::Rx::Unit> _disposeSubject;
    Engine::Rx::ReactiveProperty<float> _timeScale{1.0f};
    Engine::Rx::CompositeDisposable _parentDisposables;
    float _localTimeScale = 1.0f;
    bool _isPaused = false;
    std::shared_ptr<IReadOnlyTimeLayer> _parentTimeLayer;
    // A parent dropped because it was disposed; kept until the next SetParent so that it is
    // never destroyed inside its own Dispose.
    std::shared_ptr<IReadOnlyTimeLayer> _droppedParent;
    bool _isDisposed = false;

    // The live time-scale scopes of this layer, oldest first, and the local scale the first
    // of them found.
    struct ScopeEntry {
        const void* scope;
        float scale;
    };
    std::vector<ScopeEntry> _scopes;
    float _scopeBaseScale = 1.0f;
};

}  // namespace OrvantaGames::Core
