/*
 * Stamps the real clock once per frame in an endless coroutine; the elapsed time is the clock now
 * minus the latest stamp.
 */
#include "CoreModule/Scripts/System/Timer.h"

#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Timer)

namespace OrvantaGames::Core {

float Timer::ElapsedUpdateTime() const {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup()) - _updateStartTime;
}

void Timer::Start() { UpdateStartTimeLoop().Forget(); }

Engine::Task<> Timer::UpdateStartTimeLoop() {
    Engine::CancellationToken token = CancellationTokenOnDestroy();
    while (true) {
        // Stamping before the first wait gives the starting frame a reference point too.
        _updateStartTime = static_cast<float>(Engine::Time::RealtimeSinceStartup());
        co_await Engine::Yield(Engine::FramePoint::PreUpdate, token);
    }
}

}  // namespace OrvantaGames::Core
