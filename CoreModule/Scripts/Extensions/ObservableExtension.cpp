/*
 * Turns tween playback, layered time, long presses and count-downs into tasks and observables
 * advanced by the engine's updates. Playback runs through RunAnimator, and its observable forms
 * wrap the task forms with TaskObservable::Defer. The timer overloads reduce their arguments to a
 * delta function and TimeSpans, ending in either the one-shot or the periodic body. Changing state
 * is created inside the Create callbacks, so each subscription counts for itself.
 */
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"

#include <cmath>
#include <exception>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Task/TaskObservable.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Rx/Factories/EveryUpdate.h"
#include "Engine/Rx/Factories/Timer.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"

namespace OrvantaGames::Core {

namespace {

using Tween::TweenAnimator;

// Removes the run's registration on its token when the run ends, however it ends.
struct RegistrationScope {
    Engine::CancellationTokenRegistration registration;
    // Being a destructor, this also runs when the wait throws on cancellation or the start
    // function fails.
    ~RegistrationScope() { registration.Dispose(); }
};

// Starts the animator with start, then waits while it plays. Cancelling the token stops it.
Engine::Task<> RunAnimator(Engine::Ref<TweenAnimator> source, Engine::CancellationToken token,
                           std::function<void(TweenAnimator&)> start) {
    // A token cancelled beforehand ends the run here, before the animator is touched.
    token.ThrowIfCancellationRequested();
    // Registered before the start, so a cancellation raised while the animator starts still
    // reaches Stop.
    RegistrationScope scope{token.Register([source] {
        // The animator may have been destroyed by the time the token is cancelled, so the
        // reference is resolved again.
        if (auto* animator = source.Get()) animator->Stop();
    })};
    start(*source);
    // The wait is made in a statement of its own and then awaited: g++ 12 destroys the
    // temporaries of a co_await expression twice.
    auto wait = Engine::WaitWhile(
        [source] {
            // Checked anew on each poll: a destroyed animator counts as finished and ends the wait
            // normally instead of failing.
            auto* animator = source.Get();
            return animator && animator->IsPlaying();
        },
        Engine::FramePoint::Update, token);
    co_await wait;
}

double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

}  // namespace

// ---------------------------------------------------------------- playback

Engine::Task<> ObservableExtension::PlayAsync(Engine::Ref<TweenAnimator> source, Engine::CancellationToken cancellationToken,
                                              bool reverses, bool loops, float offsetTime) {
    // The options are captured by value because the start function is stored in a std::function
    // and must not refer to this call's parameters.
    return RunAnimator(std::move(source), std::move(cancellationToken),
                       [=](TweenAnimator& animator) { animator.Play(reverses, loops, offsetTime); });
}

Engine::Rx::Observable<Engine::Rx::Unit> ObservableExtension::PlayAsync(Engine::Ref<TweenAnimator> source, bool reverses,
                                                                        bool loops, float offsetTime) {
    // Playback starts from the deferred function, not from this call, and uses the token passed to
    // it.
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayAsync(source, token, reverses, loops, offsetTime);
    });
}

Engine::Task<> ObservableExtension::ResumeAsync(Engine::Ref<TweenAnimator> source, Engine::CancellationToken cancellationToken,
                                                bool reverses, bool loops) {
    // Differs from PlayAsync only in calling Resume, which takes no offset; cancelling and waiting
    // are the same.
    return RunAnimator(std::move(source), std::move(cancellationToken),
                       [=](TweenAnimator& animator) { animator.Resume(reverses, loops); });
}

Engine::Rx::Observable<Engine::Rx::Unit> ObservableExtension::ResumeAsync(Engine::Ref<TweenAnimator> source, bool reverse,
                                                                          bool loop) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) { return ResumeAsync(source, token, reverse, loop); });
}

// ---------------------------------------------------------------- time sources

ObservableExtension::DeltaTimeFunc ObservableExtension::LayerDelta(TimeLayerHandle timeLayer) {
    // The missing layer is reported when the delta is read, not when the function is made, so the
    // timers can pass the failure to their observer.
    return [timeLayer] {
        if (!timeLayer) throw Engine::NullReferenceException("The time layer is none.");
        return timeLayer->DeltaTime();
    };
}

ObservableExtension::DeltaTimeFunc ObservableExtension::SystemLayerDelta(TimeLayerType timeLayerType) {
    // The layer is looked up on each read, so a timer follows whatever layer the system currently
    // gives for this type.
    return [timeLayerType] {
        auto layer = TimeSystem::GetSystemTimeLayer(timeLayerType);
        if (!layer) throw Engine::NullReferenceException("No system time layer for this TimeLayerType.");
        return layer->DeltaTime();
    };
}

TimeSpan ObservableExtension::FromSeconds(float seconds) {
    // Rounds to whole milliseconds: 0.25 becomes 250 ms, while 0.0004 becomes 0 ms and is due at
    // the first update whose delta is not negative.
    return TimeSpans::FromMilliseconds(std::llround(static_cast<double>(seconds) * 1000.0));
}

// ---------------------------------------------------------------- per-frame deltas

Engine::Rx::Observable<float> ObservableExtension::EveryUpdate(TimeLayerHandle timeLayer) {
    auto delta = LayerDelta(std::move(timeLayer));
    // The frame number is ignored; each update is replaced by the layer's delta read at that
    // moment.
    return Engine::Rx::EveryUpdate().Select([delta](const int64_t&) { return delta(); });
}

Engine::Rx::Observable<float> ObservableExtension::EveryUpdate(TimeLayerType timeLayerType) {
    // Unlike SystemLayerDelta, this resolves the layer once, when the observable is made. Without
    // a TimeSystem the layer is null, and the error appears only when a delta is read.
    TimeLayerHandle layer = TimeSystem::Exists() ? TimeSystem::GetSystemTimeLayer(timeLayerType) : nullptr;
    return EveryUpdate(std::move(layer));
}

// ---------------------------------------------------------------- timers

Engine::Rx::Observable<int64_t> ObservableExtension::Timer(DeltaTimeFunc deltaTimeFunc, TimeSpan dueTime) {
    const float due = static_cast<float>(TotalSeconds(dueTime));
    return Engine::Rx::Create<int64_t>([deltaTimeFunc, due](std::shared_ptr<Engine::Rx::IObserver<int64_t>> observer) {
        // Made per subscription, so a second subscriber waits the full due time from its own
        // start.
        auto timer = std::make_shared<float>(due);
        return Engine::Rx::EveryUpdate().Subscribe([deltaTimeFunc, timer, observer](const int64_t&) {
            float delta = 0.0f;
            try {
                delta = deltaTimeFunc();
            } catch (...) {
                // Only the delta function is guarded: its failure goes to the observer as an
                // error, and the countdown is left unchanged for that frame.
                observer->OnError(std::current_exception());
                return;
            }
            *timer -= delta;
            // Fires on the first update that reaches or passes zero, so it can be late by part of
            // a frame. A due time of zero still waits for an update.
            if (*timer <= 0.0f) {
                observer->OnNext(1);
                observer->OnCompleted();
            }
        });
    });
}

Engine::Rx::Observable<int64_t> ObservableExtension::Timer(DeltaTimeFunc deltaTimeFunc, float dueTimeSecond) {
    // Goes through FromSeconds, so float due times have the same millisecond resolution as
    // TimeSpan ones.
    return Timer(std::move(deltaTimeFunc), FromSeconds(dueTimeSecond));
}
Engine::Rx::Observable<int64_t> ObservableExtension::Timer(TimeLayerHandle timeLayer, TimeSpan dueTime) {
    return Timer(LayerDelta(std::move(timeLayer)), dueTime);
}
Engine::Rx::Observable<int64_t> ObservableExtension::Timer(TimeLayerHandle timeLayer, float dueTimeSecond) {
    return Timer(LayerDelta(std::move(timeLayer)), FromSeconds(dueTimeSecond));
}
Engine::Rx::Observable<int64_t> ObservableExtension::Timer(TimeLayerType timeLayerType, TimeSpan dueTime) {
    return Timer(SystemLayerDelta(timeLayerType), dueTime);
}
Engine::Rx::Observable<int64_t> ObservableExtension::Timer(TimeLayerType timeLayerType, float dueTimeSecond) {
    return Timer(SystemLayerDelta(timeLayerType), FromSeconds(dueTimeSecond));
}

Engine::Rx::Observable<int64_t> ObservableExtension::Timer(DeltaTimeFunc deltaTimeFunc, TimeSpan dueTime, TimeSpan period) {
    const float due = static_cast<float>(TotalSeconds(dueTime));
    const float periodSeconds = static_cast<float>(TotalSeconds(period));
    return Engine::Rx::Create<int64_t>(
        [deltaTimeFunc, due, periodSeconds](std::shared_ptr<Engine::Rx::IObserver<int64_t>> observer) {
            struct State {
                float timer;
                int64_t count = 0;
            };
            // The count starts at 0 and is incremented before it is sent, so the first tick
            // carries 1.
            auto state = std::make_shared<State>(State{due});
            return Engine::Rx::EveryUpdate().Subscribe([deltaTimeFunc, periodSeconds, state, observer](const int64_t&) {
                float delta = 0.0f;
                try {
                    delta = deltaTimeFunc();
                } catch (...) {
                    observer->OnError(std::current_exception());
                    return;
                }
                state->timer -= delta;
                if (state->timer <= 0.0f) {
                    // Adding the period, rather than assigning it, keeps the overshoot so ticks do
                    // not drift. With due 1, period 0.5 and deltas of 0.375, the timer goes 0.625,
                    // 0.25, -0.125: tick 1 leaves 0.375, and the next update reaches 0 for tick 2.
                    // At most one tick is sent per update, so after a long frame the remaining
                    // ones follow on later updates.
                    state->timer += periodSeconds;
                    observer->OnNext(++state->count);
                }
            });
        });
}

Engine::Rx::Observable<int64_t> ObservableExtension::Timer(TimeLayerHandle timeLayer, TimeSpan dueTime, TimeSpan period) {
    return Timer(LayerDelta(std::move(timeLayer)), dueTime, period);
}
Engine::Rx::Observable<int64_t> ObservableExtension::Timer(TimeLayerType timeLayerType, TimeSpan dueTime, TimeSpan period) {
    return Timer(SystemLayerDelta(timeLayerType), dueTime, period);
}

Engine::Rx::Observable<int64_t> ObservableExtension::Interval(DeltaTimeFunc deltaTimeFunc, TimeSpan period) {
    // The period doubles as the due time, so the first tick comes after one full period, not at
    // once.
    return Timer(std::move(deltaTimeFunc), period, period);
}
Engine::Rx::Observable<int64_t> ObservableExtension::Interval(DeltaTimeFunc deltaTimeFunc, float periodSecond) {
    return Interval(std::move(deltaTimeFunc), FromSeconds(periodSecond));
}
Engine::Rx::Observable<int64_t> ObservableExtension::Interval(TimeLayerHandle timeLayer, TimeSpan period) {
    return Interval(LayerDelta(std::move(timeLayer)), period);
}
Engine::Rx::Observable<int64_t> ObservableExtension::Interval(TimeLayerHandle timeLayer, float periodSecond) {
    return Interval(LayerDelta(std::move(timeLayer)), FromSeconds(periodSecond));
}
Engine::Rx::Observable<int64_t> ObservableExtension::Interval(TimeLayerType timeLayerType, TimeSpan period) {
    return Interval(SystemLayerDelta(timeLayerType), period);
}
Engine::Rx::Observable<int64_t> ObservableExtension::Interval(TimeLayerType timeLayerType, float periodSecond) {
    return Interval(SystemLayerDelta(timeLayerType), FromSeconds(periodSecond));
}

// ---------------------------------------------------------------- long press

Engine::Rx::Observable<float> ObservableExtension::OnTappingAsObservable(Engine::Ref<Engine::UI::Button> button,
                                                                         float seconds) {
    return Engine::Rx::Create<float>([button, seconds](std::shared_ptr<Engine::Rx::IObserver<float>> observer) {
        Engine::UI::Button* target = button.Get();
        // With no button there are no events to wait for, so the sequence completes immediately.
        if (!target) {
            observer->OnCompleted();
            return Engine::Disposable::Empty();
        }
        // One press at a time: the threshold timer, then the per-frame ticks.
        struct State {
            float value = 0.0f;
            Engine::Disposable threshold;
            Engine::Disposable ticks;
            void EndPress() {
                // Both handles are moved out and the fields emptied before disposal, so a nested
                // EndPress finds nothing left to dispose. Calling it with no press in progress is
                // harmless for the same reason.
                auto t = std::move(threshold);
                auto k = std::move(ticks);
                threshold = {};
                ticks = {};
                t.Dispose();
                k.Dispose();
            }
        };
        auto state = std::make_shared<State>();
        Engine::Rx::CompositeDisposable all;
        all.Add(target->PointerDownEvent().Subscribe([state, observer, seconds](const Engine::UI::PointerEventData&) {
            // A second pointer-down without an up in between replaces the earlier press instead of
            // running beside it.
            state->EndPress();
            state->value = 0.0f;
            // The state owns the timer and tick subscriptions, so their callbacks hold it weakly;
            // a strong reference would form a cycle that keeps it alive.
            std::weak_ptr<State> weak = state;
            state->threshold = Engine::Rx::Timer(seconds).Subscribe([weak, observer](const int64_t&) {
                auto s = weak.lock();
                if (!s) return;
                // Ticks start only after the threshold has passed, so a press released sooner
                // sends no value.
                s->ticks = Engine::Rx::EveryUpdate().Subscribe([weak, observer](const int64_t&) {
                    auto inner = weak.lock();
                    if (!inner) return;
                    // Counts time since the threshold, not since the press: with 0.02-second
                    // frames the values are 0.02, 0.04, 0.06. It reads engine time, not a time
                    // layer.
                    inner->value += Engine::Time::DeltaTime();
                    observer->OnNext(inner->value);
                });
            });
        }));
        // Releasing ends the press but not the sequence, so the next press starts again from 0.
        all.Add(target->PointerUpEvent().Subscribe([state](const Engine::UI::PointerEventData&) { state->EndPress(); }));
        // The button's destruction is what completes the sequence, after the running press has
        // been stopped.
        all.Add(target->Owner().Destroyed().Subscribe([state, observer] {
            state->EndPress();
            observer->OnCompleted();
        }));
        // The press subscriptions live in the state rather than in this group, so unsubscribing in
        // the middle of a press needs this item to stop them.
        all.Add(Engine::Disposable::Create([state] { state->EndPress(); }));
        return Engine::Disposable(all);
    });
}

// ---------------------------------------------------------------- count-down

Engine::Rx::Observable<TimeSpan> ObservableExtension::CountDownAsObservable(OrvantaTime period) {
    return Engine::Rx::Create<TimeSpan>([period](std::shared_ptr<Engine::Rx::IObserver<TimeSpan>> observer) {
        auto latestRemainMilliseconds = std::make_shared<int64_t>(period.RemainMilliseconds());
        // A time already reached gives a single zero and completes, with no per-frame
        // subscription.
        if (period.UnixTime() <= OrvantaTime::NowUnixTime()) {
            observer->OnNext(TimeSpan::zero());
            observer->OnCompleted();
            return Engine::Disposable::Empty();
        }
        // The first value is the exact remainder, such as 2500 ms; later ones are whole seconds.
        observer->OnNext(TimeSpans::FromMilliseconds(*latestRemainMilliseconds));
        // Rounds up for non-negative values: 2001 gives 3, while 2000 gives 2.
        auto ceilSeconds = [](int64_t milliseconds) { return (milliseconds + 999) / 1000; };
        auto scope = std::make_shared<SimpleDisposable>();
        scope->Add(Engine::Rx::EveryUpdate().Subscribe([period, latestRemainMilliseconds, observer, ceilSeconds](const int64_t&) {
            int64_t now = ceilSeconds(period.RemainMilliseconds());
            int64_t before = ceilSeconds(*latestRemainMilliseconds);
            // Sends only when the rounded-up second has dropped. From 2500 ms (3) nothing follows
            // until 2000 ms remain (2), then 1000 and 0. A remainder that grows is ignored, and a
            // long frame may skip seconds.
            if (before - now <= 0) return;
            *latestRemainMilliseconds = now * 1000;
            observer->OnNext(TimeSpans::FromMilliseconds(*latestRemainMilliseconds));
            // Rounding up means zero is reached only once no time remains, so the last value sent
            // before completion is not early.
            if (*latestRemainMilliseconds <= 0) observer->OnCompleted();
        }));
        return Engine::Disposable(scope);
    });
}

}  // namespace OrvantaGames::Core
