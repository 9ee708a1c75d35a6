#pragma once

// The template part of ObservableExtension: the delay operator.

#include <exception>
#include <memory>

#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Factories/Create.h"

namespace OrvantaGames::Core {

template <class T>
Engine::Rx::Observable<T> ObservableExtension::Delay(Engine::Rx::Observable<T> source, DeltaTimeFunc deltaTimeFunc,
                                                     TimeSpan dueTime) {
    return DelayCore<T>(std::move(source), std::move(deltaTimeFunc), dueTime);
}

template <class T>
Engine::Rx::Observable<T> ObservableExtension::Delay(Engine::Rx::Observable<T> source, TimeLayerHandle timeLayer,
                                                     TimeSpan dueTime) {
    return DelayCore<T>(std::move(source), LayerDelta(std::move(timeLayer)), dueTime);
}

template <class T>
Engine::Rx::Observable<T> ObservableExtension::Delay(Engine::Rx::Observable<T> source, TimeLayerType timeLayerType,
                                                     TimeSpan dueTime) {
    // The delta function runs only inside timers, so a value naming no layer shows up as a failure
    // after the source has emitted; a source that completes empty still completes normally.
    return DelayCore<T>(std::move(source), SystemLayerDelta(timeLayerType), dueTime);
}

template <class T>
Engine::Rx::Observable<T> ObservableExtension::DelayCore(Engine::Rx::Observable<T> source, DeltaTimeFunc deltaTimeFunc,
                                                         TimeSpan dueTime) {
    return Engine::Rx::Create<T>([source, deltaTimeFunc, dueTime](std::shared_ptr<Engine::Rx::IObserver<T>> observer) {
        struct State {
            Engine::Rx::CompositeDisposable timers;
            int pending = 0;
            bool sourceCompleted = false;
            // Set before every final notification and on disposal, so calls that re-enter from the
            // observer, or timers still running after a failure, find the stream closed and
            // deliver nothing.
            bool stopped = false;
        };
        auto state = std::make_shared<State>();
        auto subscription = source.Subscribe(
            [=](const T& value) {
                if (state->stopped) return;
                ++state->pending;
                // The handle of a timer's subscription refers to it weakly, so holding it in the
                // handler makes no cycle; it lets a fired timer leave the composite.
                auto timer = std::make_shared<Engine::Disposable>();
                *timer = Timer(deltaTimeFunc, dueTime)
                             .Subscribe(
                                 [=](const int64_t&) {
                                     if (state->stopped) return;
                                     // Lowered before OnNext, so if the observer makes the source
                                     // complete during this last delivery, the completion handler
                                     // already sees 0 and can finish the stream.
                                     --state->pending;
                                     state->timers.Remove(*timer);
                                     observer->OnNext(value);
                                     // With two values waiting when the source completes, the
                                     // first timer leaves pending at 1 and the second reaches 0
                                     // and completes. The stopped test is repeated because OnNext
                                     // may have completed or disposed the stream meanwhile.
                                     if (state->sourceCompleted && state->pending == 0 && !state->stopped) {
                                         state->stopped = true;
                                         observer->OnCompleted();
                                     }
                                 },
                                 [=](std::exception_ptr error) {
                                     if (state->stopped) return;
                                     state->stopped = true;
                                     observer->OnError(error);
                                 });
                state->timers.Add(*timer);
            },
            [=](std::exception_ptr error) {
                if (state->stopped) return;
                state->stopped = true;
                observer->OnError(error);
            },
            [=]() {
                state->sourceCompleted = true;
                if (state->pending == 0 && !state->stopped) {
                    state->stopped = true;
                    observer->OnCompleted();
                }
            });
        return Engine::Disposable::Create([state, subscription] {
            state->stopped = true;
            subscription.Dispose();
            state->timers.Dispose();
        });
    });
}

}  // namespace OrvantaGames::Core
