#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Disposable.h"
#include "Engine/Core/Exception.h"
#include "Engine/Rx/Observer.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Rx/detail/Traits.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Rx {

// The producing end of a stream. Subscribe connects an observer and gives the disposable
// that ends this one subscription.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) = 0;
};

// A stream of T: a value that shares its implementation, cheap to copy. Every operator is a
// member (source.Where(f).Select(g)) and gives a new stream; nothing happens until a
// subscription. Including this header gives every operator.
//
// What every stream of this layer guarantees:
// - Delivery is synchronous, on the calling thread: subscription is immediate (no queue), and
//   a value reaches the observer inside the call that produced it.
// - An observer hears any number of values, then at most one failure or completion, then
//   nothing. Operators detach from their source once they end.
// - A failure raised by a function given to an operator (a predicate, a selector...) is
//   delivered as the stream's failure. A failure raised by an observer itself propagates to
//   the code that delivered the value.
// - A subscription handle does not keep the subscription alive: the producer holds its
//   observers (a subject, the frame loop, an event). Dropping the handle leaves the
//   subscription running; disposing it ends it, also from inside one of its own handlers.
template <class T>
class Observable {
public:
    using ValueType = T;
    using OnNextHandler = std::function<void(const T&)>;
    using OnErrorHandler = std::function<void(std::exception_ptr)>;
    using OnCompletedHandler = std::function<void()>;

    // An empty stream handle; subscribing to it throws NullReferenceException.
    Observable() = default;
    explicit Observable(std::shared_ptr<IObservable<T>> source) noexcept : _source(std::move(source)) {}

    explicit operator bool() const noexcept { return static_cast<bool>(_source); }
    const std::shared_ptr<IObservable<T>>& Source() const noexcept { return _source; }

    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) const;
    // Without onError, a failure is rethrown in the code that delivered it.
    Disposable Subscribe(OnNextHandler onNext) const;
    // The same, for a function object (a lambda): kept by its own type, called directly.
    template <class F>
        requires detail::DirectHandler<F, T>
    Disposable Subscribe(F&& onNext) const;
    Disposable Subscribe(OnNextHandler onNext, OnErrorHandler onError) const;
    Disposable Subscribe(OnNextHandler onNext, OnCompletedHandler onCompleted) const;
    Disposable Subscribe(OnNextHandler onNext, OnErrorHandler onError, OnCompletedHandler onCompleted) const;

    // Values for which predicate holds.
    Observable<T> Where(std::function<bool(const T&)> predicate) const;
    // Each value mapped through selector.
    template <class F>
    Observable<detail::SelectResultT<F, T>> Select(F selector) const;
    // Each value mapped to a stream; the values of all those streams, merged. Completes when the
    // source and every inner stream have completed; the first failure of any ends it.
    template <class F>
    Observable<detail::SelectManyResultT<F, T>> SelectMany(F selector) const;
    // The first value (that passes predicate), then completion. Fails with
    // InvalidOperationException when the source completes before such a value.
    Observable<T> First() const;
    Observable<T> First(std::function<bool(const T&)> predicate) const;
    // The last value (that passed predicate), delivered when the source completes, then
    // completion. Fails with InvalidOperationException when no value passed.
    Observable<T> Last() const;
    Observable<T> Last(std::function<bool(const T&)> predicate) const;
    // Drops the first count values.
    Observable<T> Skip(int32_t count) const;
    // The first count values, then completion (at once, without subscribing, for count <= 0).
    Observable<T> Take(int32_t count) const;
    // The source's values until other delivers a value, then completion. A failure of other
    // is delivered; its completion changes nothing.
    template <class U>
    Observable<T> TakeUntil(Observable<U> other) const;
    // Drops a value that is the same as the one before it (SameValue: == for values,
    // identity for handles).
    Observable<T> DistinctUntilChanged() const;
    // Calls the given functions for each event, before passing it on. Empty functions are skipped.
    Observable<T> Do(OnNextHandler onNext, OnErrorHandler onError = nullptr,
                     OnCompletedHandler onCompleted = nullptr) const;
    // The values that are handles to a U (Engine::Ref, std::shared_ptr or pointer), cast to it;
    // none, destroyed objects and other types are dropped.
    template <class U>
    Observable<detail::OfTypeResultT<T, U>> OfType() const;
    // The values of both streams as they come; see Rx::Merge.
    Observable<T> Merge(Observable<T> other) const;
    // On a stream of streams: the values of the latest inner stream. A new inner stream ends
    // the subscription to the previous one. Completes when the outer stream and the latest
    // inner stream have completed.
    template <class U = T>
        requires detail::IsObservableV<U>
    Observable<typename U::ValueType> Switch() const;
    // The same stream, as a plain Observable (hides what produces it).
    Observable<T> AsObservable() const;
    // The same stream: there is one thread, so values are already on the main thread.
    Observable<T> ObserveOnMainThread() const;

    // Streams as tasks. Each call subscribes at once and drops its subscription when the task
    // ends. The task fails with the stream's failure; with InvalidOperationException when the
    // stream completes without the value it waits for; with OperationCanceledException
    // (carrying token) when token is cancelled first, or already is at the call (then nothing is
    // subscribed). It ends inside the call that delivered its outcome (or inside Cancel), so a
    // stream that delivers during Subscribe (a reactive property) gives a completed task.
    //
    // The task of the first value.
    Engine::Task<T> FirstAsync(CancellationToken token = {}) const;
    // The task of the last value, delivered when the stream completes.
    Engine::Task<T> ToTask(CancellationToken token = {}) const;

private:
    std::shared_ptr<IObservable<T>> _source;
};

template <class T>
Disposable Observable<T>::Subscribe(std::shared_ptr<IObserver<T>> observer) const {
    if (!_source) throw NullReferenceException("Subscribe on an empty Observable.");
    if (!observer) throw ArgumentNullException("observer");
    return _source->Subscribe(std::move(observer));
}

template <class T>
Disposable Observable<T>::Subscribe(OnNextHandler onNext) const {
    return Subscribe(std::make_shared<detail::LambdaObserver<T>>(std::move(onNext), nullptr, nullptr));
}

template <class T>
template <class F>
    requires detail::DirectHandler<F, T>
Disposable Observable<T>::Subscribe(F&& onNext) const {
    using Handler = std::remove_cvref_t<F>;
    return Subscribe(std::make_shared<detail::LambdaObserver<T, Handler>>(std::forward<F>(onNext), nullptr, nullptr));
}

template <class T>
Disposable Observable<T>::Subscribe(OnNextHandler onNext, OnErrorHandler onError) const {
    return Subscribe(std::make_shared<detail::LambdaObserver<T>>(std::move(onNext), std::move(onError), nullptr));
}

template <class T>
Disposable Observable<T>::Subscribe(OnNextHandler onNext, OnCompletedHandler onCompleted) const {
    return Subscribe(std::make_shared<detail::LambdaObserver<T>>(std::move(onNext), nullptr, std::move(onCompleted)));
}

template <class T>
Disposable Observable<T>::Subscribe(OnNextHandler onNext, OnErrorHandler onError,
                                    OnCompletedHandler onCompleted) const {
    return Subscribe(std::make_shared<detail::LambdaObserver<T>>(std::move(onNext), std::move(onError),
                                                                 std::move(onCompleted)));
}

}  // namespace Engine::Rx

// The operators, one per file.
#include "Engine/Rx/Operators/AsObservable.h"
#include "Engine/Rx/Operators/DistinctUntilChanged.h"
#include "Engine/Rx/Operators/Do.h"
#include "Engine/Rx/Operators/First.h"
#include "Engine/Rx/Operators/Last.h"
#include "Engine/Rx/Operators/Merge.h"
#include "Engine/Rx/Operators/ObserveOnMainThread.h"
#include "Engine/Rx/Operators/OfType.h"
#include "Engine/Rx/Operators/Select.h"
#include "Engine/Rx/Operators/SelectMany.h"
#include "Engine/Rx/Operators/Skip.h"
#include "Engine/Rx/Operators/Switch.h"
#include "Engine/Rx/Operators/Take.h"
#include "Engine/Rx/Operators/TakeUntil.h"
#include "Engine/Rx/Operators/ToTask.h"
#include "Engine/Rx/Operators/Where.h"
