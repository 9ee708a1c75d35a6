#pragma once

#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/System/TimeLayer.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"

namespace OrvantaGames::Core {

// The four system time layers of the application, chained application > direction (the
// Event layer) > game > game logic, and the summed scaled time of each.
//
// The layers are made when the component wakes and disposed, children first, when it is
// destroyed. Each frame, after all updates, every layer's delta is added to its summed time
// (application, event, game, game logic); the sums are never reset.
//
// The static members read the one instance: before it wakes or after it is destroyed they
// throw NullReferenceException.
class TimeSystem final : public SceneRelatedBehaviour<TimeSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.TimeSystem")

public:
    // Sets a system layer's local scale for as long as it lives.
    //
    // Scopes on one layer stack up: while several are alive the newest live one's scale
    // applies, and once all have ended, in whatever order, the layer is back at the local
    // scale it had when the first of them was made. The layer stays in service afterwards.
    class ChangeTimeScaleScope final : public Engine::IDisposable {
    public:
        // Throws NullReferenceException for a value that names no system layer.
        ChangeTimeScaleScope(TimeLayerType timeLayerType, float scale);
        ~ChangeTimeScaleScope() override;
        ChangeTimeScaleScope(const ChangeTimeScaleScope&) = delete;
        ChangeTimeScaleScope& operator=(const ChangeTimeScaleScope&) = delete;

        // Ends the scope; again: nothing.
        void Dispose() override;

    private:
        std::shared_ptr<TimeLayer> _timeLayer;
        float _defaultScale = 1.0f;
    };

    TimeSystem() = default;

    static std::shared_ptr<TimeLayer> Application();
    static std::shared_ptr<TimeLayer> Event();
    static std::shared_ptr<TimeLayer> Game();
    static std::shared_ptr<TimeLayer> GameLogic();

    // Summed scaled seconds of each layer.
    static float ApplicationTime();
    static float EventTime();
    static float GameTime();
    static float GameLogicTime();

    // Application 0, Direction 1, Game 2, Logic 3; none for any other value.
    static std::shared_ptr<TimeLayer> GetSystemTimeLayer(TimeLayerType type);
    // The same layer for the length of a call, without a share of it (nullptr when there is no
    // system or no such layer): for readers that run every frame.
    static const TimeLayer* PeekSystemTimeLayer(TimeLayerType type);
    // The summed time of the same layer; 0 for any other value.
    static float GetSystemTime(TimeLayerType type);

    // Does nothing: the layers are built when the component wakes.
    void Setup();
    std::shared_ptr<TimeLayer> GetTimeLayer(TimeLayerType type) const;
    // A new layer under parent (none: a new root).
    std::shared_ptr<TimeLayer> CreateTimeLayer(std::shared_ptr<TimeLayer> parent) const;
    // Real time since start-up in whole seconds, truncated.
    int32_t GetTimestamp() const;

protected:
    void AwakeInternal() override;
    void OnDestroyInternal() override;
    void LateUpdate() override;

private:
    static TimeSystem& Require();

    std::shared_ptr<TimeLayer> _application;
    std::shared_ptr<TimeLayer> _event;
    std::shared_ptr<TimeLayer> _game;
    std::shared_ptr<TimeLayer> _gameLogic;
    float _applicationTime = 0.0f;
    float _eventTime = 0.0f;
    float _gameTime = 0.0f;
    float _gameLogicTime = 0.0f;
};

}  // namespace OrvantaGames::Core
