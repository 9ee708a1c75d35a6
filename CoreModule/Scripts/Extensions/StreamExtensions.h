#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/CancellationDisposable.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

namespace detail {
template <class T>
struct IsEngineRef : std::false_type {};
template <class U>
struct IsEngineRef<Engine::Ref<U>> : std::true_type {};

template <class T>
struct IsNullableHandle : std::false_type {};
template <class U>
struct IsNullableHandle<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct IsNullableHandle<std::function<U>> : std::true_type {};

// "Not null": false only for an empty pointer, shared pointer, function, optional or engine
// handle that was never set; true for every value of a type that cannot be null. A handle to
// a destroyed object is not null.
template <class T>
bool IsNotNull(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value != nullptr;
    } else if constexpr (IsEngineRef<T>::value) {
        return value.RawPointer() != nullptr;
    } else if constexpr (IsNullableHandle<T>::value) {
        return static_cast<bool>(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value();
    } else {
        return true;
    }
}
}  // namespace detail

// Engine object handles: the types WhereNotNullOrDestroyed and its forms accept.
template <class T>
concept EngineObjectHandle = detail::IsEngineRef<T>::value;

// Extension operations on streams.
class StreamExtensions {
public:
    StreamExtensions() = delete;

    template <class T>
    using TokenHandler = std::function<Engine::Task<>(Engine::CancellationToken)>;
    template <class T>
    // Takes the value by value: a handler that is a coroutine keeps its parameters in its frame,
    // and a reference would outlive the delivery it came from.
    using ValueHandler = std::function<Engine::Task<>(Engine::CancellationToken, T)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    using CompletedHandler = std::function<void()>;

    // Runs onNextAsync for every value of source, each run started inside the delivery of its
    // value and left to run on its own (fire and forget): runs are not serialised, and nothing
    // is queued, dropped or merged. All runs of one subscription get the token of one
    // cancellation, which only the returned disposable cancels: disposing it cancels the token
    // first, then ends the subscription. A run's failure stays in its own task (and so reaches
    // the exception channel); it never reaches onError nor ends the subscription. A failure of
    // source goes to onError when given, otherwise it is rethrown in the code that delivered
    // it; its completion calls onCompleted when given. Neither cancels running handlers.
    // The handler object is kept alive until the last of its runs has ended.
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<TokenHandler<T>> onNextAsync) {
        return Subscribe<T>(source, Ignore<T>(std::move(onNextAsync)), nullptr, nullptr);
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<ValueHandler<T>> onNextAsync) {
        return Subscribe<T>(source, std::move(onNextAsync), nullptr, nullptr);
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<TokenHandler<T>> onNextAsync, ErrorHandler onError) {
        return Subscribe<T>(source, Ignore<T>(std::move(onNextAsync)), std::move(onError), nullptr);
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<ValueHandler<T>> onNextAsync, ErrorHandler onError) {
        return Subscribe<T>(source, std::move(onNextAsync), std::move(onError), nullptr);
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<TokenHandler<T>> onNextAsync,
                                             CompletedHandler onCompleted) {
        return Subscribe<T>(source, Ignore<T>(std::move(onNextAsync)), nullptr, std::move(onCompleted));
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<ValueHandler<T>> onNextAsync,
                                             CompletedHandler onCompleted) {
        return Subscribe<T>(source, std::move(onNextAsync), nullptr, std::move(onCompleted));
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<TokenHandler<T>> onNextAsync, ErrorHandler onError,
                                             CompletedHandler onCompleted) {
        return Subscribe<T>(source, Ignore<T>(std::move(onNextAsync)), std::move(onError), std::move(onCompleted));
    }
    template <class T>
    static Engine::Disposable SubscribeAwait(const Engine::Rx::Observable<T>& source,
                                             std::type_identity_t<ValueHandler<T>> onNextAsync, ErrorHandler onError,
                                             CompletedHandler onCompleted) {
        return Subscribe<T>(source, std::move(onNextAsync), std::move(onError), std::move(onCompleted));
    }

    // A task that ends with the first value source delivers to the subscription made in this
    // call (inside the call for a stream that replays its value, such as a reactive property).
    // A cancelled token (at the call or while waiting) fails it with OperationCanceledException,
    // a failure of source with that failure, a completion before any value with
    // InvalidOperationException.
    static Engine::Task<> WaitOnNext(const Engine::Rx::Observable<Engine::Rx::Unit>& source,
                                     Engine::CancellationToken token);
    template <class T>
    static Engine::Task<T> WaitOnNext(const Engine::Rx::Observable<T>& source, Engine::CancellationToken token) {
        return source.FirstAsync(std::move(token));
    }

    // A task that ends when source completes, with the last value it emitted; failures as for
    // WaitOnNext, and a completion without any value fails with InvalidOperationException.
    static Engine::Task<> WaitOnCompleted(const Engine::Rx::Observable<Engine::Rx::Unit>& source,
                                          Engine::CancellationToken token);
    template <class T>
    static Engine::Task<T> WaitOnCompleted(const Engine::Rx::Observable<T>& source, Engine::CancellationToken token) {
        return source.ToTask(std::move(token));
    }

    // Filters, and their first and last forms. A first form gives the first value that passes,
    // then completes; a last form gives, when source completes, the last value that passed, then
    // completes; both fail with InvalidOperationException when source completes before a value
    // passed. Targets are captured at the call; equality is value == target.
    static Engine::Rx::Observable<bool> WhereTrue(const Engine::Rx::Observable<bool>& source);
    static Engine::Rx::Observable<bool> FirstTrue(const Engine::Rx::Observable<bool>& source);
    static Engine::Rx::Observable<bool> LastTrue(const Engine::Rx::Observable<bool>& source);
    static Engine::Rx::Observable<bool> WhereFalse(const Engine::Rx::Observable<bool>& source);
    static Engine::Rx::Observable<bool> FirstFalse(const Engine::Rx::Observable<bool>& source);
    static Engine::Rx::Observable<bool> LastFalse(const Engine::Rx::Observable<bool>& source);

    template <class T>
    static Engine::Rx::Observable<T> WhereNotNull(const Engine::Rx::Observable<T>& source) {
        return source.Where(&detail::IsNotNull<T>);
    }
    template <class T>
    static Engine::Rx::Observable<T> FirstNotNull(const Engine::Rx::Observable<T>& source) {
        return source.First(&detail::IsNotNull<T>);
    }
    template <class T>
    static Engine::Rx::Observable<T> LastNotNull(const Engine::Rx::Observable<T>& source) {
        return source.Last(&detail::IsNotNull<T>);
    }

    template <EngineObjectHandle T>
    static Engine::Rx::Observable<T> WhereNotNullOrDestroyed(const Engine::Rx::Observable<T>& source) {
        return source.Where(&IsAlive<T>);
    }
    template <EngineObjectHandle T>
    static Engine::Rx::Observable<T> FirstNotNullOrDestroyed(const Engine::Rx::Observable<T>& source) {
        return source.First(&IsAlive<T>);
    }
    template <EngineObjectHandle T>
    static Engine::Rx::Observable<T> LastNotNullOrDestroyed(const Engine::Rx::Observable<T>& source) {
        return source.Last(&IsAlive<T>);
    }

    template <class T>
    static Engine::Rx::Observable<T> WhereEquals(const Engine::Rx::Observable<T>& source, std::type_identity_t<T> target) {
        return source.Where(Equals<T>(std::move(target)));
    }
    template <class T>
    static Engine::Rx::Observable<T> FirstEquals(const Engine::Rx::Observable<T>& source, std::type_identity_t<T> target) {
        return source.First(Equals<T>(std::move(target)));
    }
    template <class T>
    static Engine::Rx::Observable<T> LastEquals(const Engine::Rx::Observable<T>& source, std::type_identity_t<T> target) {
        return source.Last(Equals<T>(std::move(target)));
    }
    template <class T>
    static Engine::Rx::Observable<T> WhereNotEquals(const Engine::Rx::Observable<T>& source,
                                                    std::type_identity_t<T> target) {
        return source.Where(NotEquals<T>(std::move(target)));
    }
    template <class T>
    static Engine::Rx::Observable<T> FirstNotEquals(const Engine::Rx::Observable<T>& source,
                                                    std::type_identity_t<T> target) {
        return source.First(NotEquals<T>(std::move(target)));
    }
    template <class T>
    static Engine::Rx::Observable<T> LastNotEquals(const Engine::Rx::Observable<T>& source,
                                                   std::type_identity_t<T> target) {
        return source.Last(NotEquals<T>(std::move(target)));
    }

private:
    template <class T>
    static ValueHandler<T> Ignore(TokenHandler<T> onNextAsync) {
        if (!onNextAsync) return nullptr;
        return [onNextAsync = std::move(onNextAsync)](Engine::CancellationToken token, T) {
            return onNextAsync(std::move(token));
        };
    }

    template <class T>
    static Engine::Disposable Subscribe(const Engine::Rx::Observable<T>& source, ValueHandler<T> onNextAsync,
                                        ErrorHandler onError, CompletedHandler onCompleted) {
        Engine::Rx::CancellationDisposable cancellation;
        Engine::CancellationToken token = cancellation.Token();
        // Shared with every run: a handler that is a coroutine lambda keeps its captures in
        // the handler object, which must outlive the subscription while runs are going on.
        auto handler = std::make_shared<const ValueHandler<T>>(std::move(onNextAsync));
        auto onNext = [handler, token](const T& value) {
            Engine::Task<> run;
            try {
                run = (*handler)(token, value);
            } catch (...) {
                run = Engine::Task<>::FromException(std::current_exception());
            }
            if (!run.IsCompleted()) run.ContinueWith([handler](const Engine::Task<>&) {});
            run.Forget();
        };
        Engine::Disposable subscription;
        if (onError && onCompleted) subscription = source.Subscribe(onNext, std::move(onError), std::move(onCompleted));
        else if (onError) subscription = source.Subscribe(onNext, std::move(onError));
        else if (onCompleted) subscription = source.Subscribe(onNext, std::move(onCompleted));
        else subscription = source.Subscribe(onNext);
        return Engine::Rx::CompositeDisposable{cancellation.AsDisposable(), subscription};
    }

    template <class T>
    static bool IsAlive(const T& value) {
        return static_cast<bool>(value);
    }
    template <class T>
    static std::function<bool(const T&)> Equals(T target) {
        return [target = std::move(target)](const T& value) { return static_cast<bool>(value == target); };
    }
    template <class T>
    static std::function<bool(const T&)> NotEquals(T target) {
        return [target = std::move(target)](const T& value) { return !static_cast<bool>(value == target); };
    }
};

}  // namespace OrvantaGames::Core
