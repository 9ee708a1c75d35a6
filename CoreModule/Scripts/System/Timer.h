#pragma once

#include "CoreModule/Scripts/Common/Singleton/SingletonBehaviour.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Measures the real time spent since the pre-update point of the current frame.
//
// From its start (before its first per-frame update) until it is destroyed it notes the
// real time since start-up at the pre-update point of every frame.
class Timer final : public SingletonBehaviour<Timer> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Timer")

public:
    Timer() = default;

    // Real seconds since this frame's pre-update point (since the start, in the first frame).
    float ElapsedUpdateTime() const;

protected:
    void Start() override;

private:
    Engine::Task<> UpdateStartTimeLoop();

    float _updateStartTime = 0.0f;
};

}  // namespace OrvantaGames::Core
