/*
 * Builds one-shot and periodic timers on one tick callback that compares elapsed time with the
 * next due time.
 */
#include "Engine/Rx/Factories/Timer.h"

#include <memory>
#include <optional>

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Time/Time.h"

namespace Engine::Rx {

namespace {

using Clock = double (*)();

Observable<int64_t> MakeTimer(double dueTime, std::optional<double> period, Clock clock = &Time::GameTime) {
    return Create<int64_t>([dueTime, period, clock](std::shared_ptr<IObserver<int64_t>> observer) {
        // Read per subscription, so each subscriber has its own start, due time and count.
        const double start = clock();
        double due = dueTime;
        int64_t count = 0;
        return PlayerLoop::AddUpdateTick([observer, start, due, count, period, clock]() mutable {
            const double elapsed = clock() - start;
            if (elapsed < due) return;
            const int64_t value = count++;
            // Counting from the previous due time keeps lateness from adding up: with due 1 and
            // period 0.5, a tick at 1.7 delivers 0 and sets due to 1.5, so the next tick delivers
            // 1. A period of zero or less delivers on each tick.
            if (period) due = *period > 0.0 ? due + *period : elapsed;
            observer->OnNext(value);
            if (!period) observer->OnCompleted();
        });
    });
}

}  // namespace

Observable<int64_t> Timer(float dueTimeSeconds) { return MakeTimer(dueTimeSeconds, std::nullopt); }

Observable<int64_t> TimerUnscaled(float dueTimeSeconds) {
    return MakeTimer(dueTimeSeconds, std::nullopt, &Time::UnscaledTime);
}

Observable<int64_t> Timer(float dueTimeSeconds, float periodSeconds) {
    return MakeTimer(dueTimeSeconds, static_cast<double>(periodSeconds));
}

}  // namespace Engine::Rx
