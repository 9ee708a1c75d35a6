#pragma once

#include <exception>
#include <functional>
#include <memory>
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

// The observer behind the Subscribe overloads that take functions. After a failure or a
// completion it ignores everything, except one failure after its completion handler threw:
// that failure is its own, and whoever caught it may hand it back on the failure channel.
// Without a failure handler, a failure is rethrown into the code that delivered it; without a
// completion handler, completion does nothing.
template <class T>
class LambdaObserver final : public IObserver<T> {
public:
    LambdaObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                   std::function<void()> onCompleted)
        : _onNext(std::move(onNext)), _onError(std::move(onError)), _onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) override { Next(value); }
    // OnNext without the virtual call, for the lists that know the observer's type.
    void Next(const T& value) {
        if (!_stopped && _onNext) [[likely]] _onNext(value);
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
    std::function<void(const T&)> _onNext;
    std::function<void(std::exception_ptr)> _onError;
    std::function<void()> _onCompleted;
    bool _stopped = false;
    bool _completionThrew = false;
};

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
