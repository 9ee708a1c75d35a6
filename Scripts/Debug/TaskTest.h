#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

// A developer script that exercises token cancellation: when it starts it begins a
// three-second count with a token of its own and, one second later, cancels that token; the
// count then stops with the operation-cancelled failure. It writes "[Start] ShowLogAsync" at
// once and "[Cancel] ShowLogAsync" at the cancellation to the engine's information log.
class TaskTest : public Engine::Behaviour {
    ENGINE_TYPE_NAME("TaskTest")
public:
    TaskTest() = default;

    // Counts scaled frame time from 0 at each update point until duration; fails at once, or at
    // the first update point after the cancellation, when token is cancelled. Writes the start
    // line, the cancel line when token is cancelled, and at the end
    // "[End] ShowLogAsync currentTime:{elapsed}, duration:{duration}".
    static Engine::Task<> ShowLogAsync(float duration, Engine::CancellationToken token);
    // Waits duration seconds of scaled time, then cancels source.
    static Engine::Task<> CancelAsync(float duration, Engine::CancellationTokenSource source,
                                      Engine::CancellationToken token);

protected:
    void Start() override;

private:
    std::optional<Engine::CancellationTokenSource> _tokenSource;
};
