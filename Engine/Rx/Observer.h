#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Rx {

// The receiving end of a stream: any number of values, then at most one of failure or
// completion. Streams hold their observers through std::shared_ptr.
template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

namespace detail {

// An observer whose OnNext a list of observers may call through a plain function pointer,
// without the virtual hop (next is given the observer itself).
template <class T>
class DirectObserver : public IObserver<T> {
public:
    using NextFunction = void (*)(IObserver<T>* self, const T& value);
    NextFunction DirectNext() const noexcept { return _next; }

protected:
    explicit DirectObserver(NextFunction next) noexcept : _next(next) {}

private:
    NextFunction _next;
};

// The observer behind the Subscribe overloads that take functions. OnNext is held by its own
// type when the subscriber gave a function object (a lambda), so that a value costs one
// indirect call; otherwise it is a std::function.
//
// After a failure or a completion it ignores everything, except one failure after its
// completion handler threw: that failure is its own, and whoever caught it may hand it back
// on the failure channel. Without a failure handler, a failure is rethrown into the code that
// delivered it; without a completion handler, completion does nothing.
template <class T, class NextHandler = std::function<void(const T&)>>
class LambdaObserver final : public DirectObserver<T> {
public:
    LambdaObserver(NextHandler onNext, std::function<void(std::exception_ptr)> onError, std::function<void()> onCompleted)
        : DirectObserver<T>(&LambdaObserver::Direct),
          _onNext(std::move(onNext)),
          _onError(std::move(onError)),
          _onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) override { Next(value); }
    [[gnu::always_inline]] void Next(const T& value) {
        if (_stopped) [[unlikely]] return;
        if constexpr (std::is_same_v<NextHandler, std::function<void(const T&)>>) {
            if (!_onNext) return;
        }
        _onNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (_stopped && !_completionThrew) return;
        _stopped = true;
        _completionThrew = false;
        if (!_onError) std::rethrow_exception(error);
        _onError(error);
    }
    void OnCompleted() override {
        if (_stopped) return;
        _stopped = true;
        if (!_onCompleted) return;
        try {
            _onCompleted();
        } catch (...) {
            _completionThrew = true;
            throw;
        }
    }

private:
    static void Direct(IObserver<T>* self, const T& value) { static_cast<LambdaObserver*>(self)->Next(value); }

    NextHandler _onNext;
    bool _stopped = false;
    bool _completionThrew = false;
    std::function<void(std::exception_ptr)> _onError;
    std::function<void()> _onCompleted;
};

// A function object that Subscribe keeps by its own type: a class callable with a value that
// is neither a std::function nor an observer handle.
template <class F, class T>
concept DirectHandler = std::is_class_v<std::remove_cvref_t<F>> &&
                        !std::is_convertible_v<F, std::shared_ptr<IObserver<T>>> &&
                        !std::is_same_v<std::remove_cvref_t<F>, std::function<void(const T&)>> &&
                        std::invocable<std::remove_cvref_t<F>&, const T&>;

// An observer that ignores everything.
template <class T>
class EmptyObserver final : public IObserver<T> {
public:
    void OnNext(const T&) override {}
    void OnError(std::exception_ptr) override {}
    void OnCompleted() override {}
};

}  // namespace detail

}  // namespace Engine::Rx
