/*
 * Keeps one effective scale per layer and recomputes it in ApplyTimeScale, whichever trigger
 * fires: a parent's change or disposal, the root's poll, or a local setter.
 */
#include "CoreModule/Scripts/System/TimeLayer.h"

#include <utility>

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Time/Time.h"

namespace OrvantaGames::Core {

TimeLayer::TimeLayer(std::shared_ptr<IReadOnlyTimeLayer> parent) { SetParent(std::move(parent)); }

// The callbacks hold a raw `this`, so they must be detached before the members go.
TimeLayer::~TimeLayer() { _parentDisposables.Dispose(); }

void TimeLayer::SetParent(std::shared_ptr<IReadOnlyTimeLayer> parent) {
    // Clear leaves the container usable for the subscriptions added below; Dispose would end it
    // for good.
    _parentDisposables.Clear();
    _droppedParent.reset();
    _parentTimeLayer = std::move(parent);
    if (!_parentTimeLayer) {
        AttachRootPoll();
        return;
    }
    _parentDisposables.Add(_parentTimeLayer->TimeScale().Subscribe([this](float) { ApplyTimeScale(); }));
    _parentDisposables.Add(_parentTimeLayer->OnDisposeAsObservable().Subscribe([this](const Engine::Rx::Unit&) {
        _droppedParent = std::move(_parentTimeLayer);
        _parentTimeLayer = nullptr;
        ApplyTimeScale();
    }));
}

void TimeLayer::AttachRootPoll() {
    if (!Engine::PlayerLoop::IsRunning()) return;
    // No scale of 0 or above equals -1, so the first tick recomputes.
    auto cachedEngineScale = std::make_shared<float>(-1.0f);
    _parentDisposables.Add(Engine::PlayerLoop::AddUpdateTick([this, cachedEngineScale] {
        const float engineScale = Engine::Time::TimeScale();
        if (engineScale != *cachedEngineScale) {
            ApplyTimeScale();
            *cachedEngineScale = engineScale;
        }
    }));
}

void TimeLayer::Dispose() {
    if (_isDisposed) return;
    // Set before publishing, so a subscriber that calls Dispose again returns at once.
    _isDisposed = true;
    _parentTimeLayer = nullptr;
    _parentDisposables.Dispose();
    _disposeSubject.OnNext(Engine::Rx::Unit{});
    _disposeSubject.OnCompleted();
}

// The engine's scale is already inside _timeScale, so the unscaled delta is used to avoid applying
// it twice.
float TimeLayer::DeltaTime() const { return _timeScale.Value() * Engine::Time::UnscaledDeltaTime(); }

Engine::Rx::ReadOnlyReactiveProperty<float> TimeLayer::TimeScale() const { return _timeScale.ToReadOnlyReactiveProperty(); }

Engine::Rx::Observable<Engine::Rx::Unit> TimeLayer::OnDisposeAsObservable() const { return _disposeSubject.AsObservable(); }

void TimeLayer::SetLocalTimeScale(float value) {
    _localTimeScale = value < 0.0f ? 0.0f : value;
    ApplyTimeScale();
}

void TimeLayer::Pause() {
    if (_isPaused) return;
    _isPaused = true;
    ApplyTimeScale();
}

void TimeLayer::Resume() {
    // Pauses do not nest: one Resume ends any number of Pause calls.
    if (!_isPaused) return;
    _isPaused = false;
    ApplyTimeScale();
}

void TimeLayer::ApplyTimeScale() {
    if (_isPaused) {
        _timeScale.SetValue(0.0f);
        return;
    }
    // A parent at 0.5 with a local scale of 2 gives 1; once that parent is dropped and the engine
    // runs at 1, it gives 2.
    const float base = _parentTimeLayer ? _parentTimeLayer->TimeScale().Value() : Engine::Time::TimeScale();
    _timeScale.SetValue(base * _localTimeScale);
}

}  // namespace OrvantaGames::Core
