/*
 * Turns a stream into a task that ends with the stream's first value (FirstAsync) or its last
 * (ToTask). An observer owns the completion source, and the first ending to arrive, be it a
 * result, an error or a cancellation, sets _done; later signals are ignored.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/NoElements.h"
#include "Engine/Rx/detail/WeakDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Engine::Rx {

namespace detail {
// Completes a task from a stream, once. It holds the completion source, so the task lives as
// long as the stream can still end it, or the token can still cancel it.
template <class T>
class ToTaskObserver final : public IObserver<T> {
public:
    ToTaskObserver(TaskCompletionSource<T> source, CancellationToken token, bool firstValue)
        : _source(std::move(source)), _token(std::move(token)), _firstValue(firstValue) {}

    void OnNext(const T& value) override {
        if (_done) return;
        // In last-value mode each value replaces the one before and the task stays open: 1, 2, 3
        // and a completion give 3.
        if (!_firstValue) {
            _last = value;
            return;
        }
        End();
        _source.TrySetResult(value);
    }
    void OnError(std::exception_ptr error) override {
        if (_done) return;
        End();
        _source.TrySetException(std::move(error));
    }
    void OnCompleted() override {
        if (_done) return;
        End();
        // In first-value mode a completion gets this far only when no value came, since a value
        // would have set _done.
        if (!_firstValue && _last) _source.TrySetResult(std::move(*_last));
        else _source.TrySetException(NoElementsError());
    }
    void Cancel() {
        if (_done) return;
        End();
        _source.TrySetCanceled(_token);
    }

    bool Done() const noexcept { return _done; }
    void SetSubscription(Disposable subscription) { _subscription.Set(std::move(subscription)); }
    void SetRegistration(CancellationTokenRegistration registration) {
        // When the token runs the callback inside Register, End has already run and would not see
        // this registration, so it is disposed here instead of stored.
        if (_done) registration.Dispose();
        else _registration = std::move(registration);
    }

private:
    // Drops the subscription and the token registration before the task ends, so that the
    // code resuming from the task finds them gone.
    void End() {
        _done = true;
        _registration.Dispose();
        _subscription.Dispose();
    }

    TaskCompletionSource<T> _source;
    CancellationToken _token;
    bool _firstValue;
    bool _done = false;
    // Empty means that no value came, which keeps such a stream apart from one whose last value
    // was T's default, such as 0.
    std::optional<T> _last;
    SingleAssignmentDisposable _subscription;
    CancellationTokenRegistration _registration;
};

template <class T>
Engine::Task<T> StreamToTask(const Observable<T>& source, CancellationToken token, bool firstValue) {
    if (token.IsCancellationRequested()) return Engine::Task<T>::FromCanceled(token);
    TaskCompletionSource<T> completion;
    // The task is taken first because completion is moved into the observer on the next line.
    Engine::Task<T> task = completion.Task();
    auto observer = std::make_shared<ToTaskObserver<T>>(std::move(completion), token, firstValue);
    observer->SetSubscription(source.Subscribe(observer));
    // A source may end the task inside Subscribe; then there is nothing left to cancel and no
    // callback is registered.
    if (!observer->Done() && token.CanBeCanceled()) {
        observer->SetRegistration(token.Register([observer] { observer->Cancel(); }));
    }
    return task;
}
}  // namespace detail

template <class T>
Engine::Task<T> Observable<T>::FirstAsync(CancellationToken token) const {
    return detail::StreamToTask(*this, std::move(token), true);
}

template <class T>
Engine::Task<T> Observable<T>::ToTask(CancellationToken token) const {
    return detail::StreamToTask(*this, std::move(token), false);
}

}  // namespace Engine::Rx
