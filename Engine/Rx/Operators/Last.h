/*
 * Remembers the latest value, or the latest one a predicate accepts, and delivers it only when the
 * source completes, followed by completion. If nothing was remembered by then, the subscriber gets
 * the NoElementsError failure. A failure of the source is forwarded at once and the remembered
 * value is never delivered.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/NoElements.h"
#include "Engine/Rx/detail/OperatorSource.h"

namespace Engine::Rx {

namespace detail {
template <class T>
class LastObserver final : public OperatorObserver<T> {
public:
    LastObserver(std::shared_ptr<IObserver<T>> observer, std::function<bool(const T&)> predicate)
        : OperatorObserver<T>(std::move(observer)), _predicate(std::move(predicate)) {}

    void OnNext(const T& value) override {
        if (this->IsDisposed() || _ending) return;
        if (_predicate) {
            bool passes = false;
            try {
                passes = _predicate(value);
            } catch (...) {
                // A throwing predicate ends the stream with its exception, even if an earlier
                // value had already been accepted.
                this->ForwardCurrentException();
                return;
            }
            if (!passes) return;
        }
        // Overwrites the earlier candidate: for 4, 7, 6 with a predicate for even numbers it holds
        // 4, then 6, and 6 is delivered at completion.
        _last = value;
    }
    void OnError(std::exception_ptr error) override {
        if (!_ending) this->ForwardOnError(std::move(error));
    }
    // The source's end is taken once: whatever the source emits while the last value is being
    // delivered is not passed on.
    void OnCompleted() override {
        if (this->IsDisposed() || _ending) return;
        _ending = true;
        if (!_last) {
            this->ForwardOnError(NoElementsError());
            return;
        }
        // Passed by reference into _last itself, which stays unchanged during the call because
        // OnNext returns early once _ending is set.
        this->ForwardOnNext(*_last);
        this->ForwardOnCompleted();
    }

private:
    std::function<bool(const T&)> _predicate;
    std::optional<T> _last;
    bool _ending = false;
};

template <class T>
Observable<T> MakeLast(const Observable<T>& source, std::function<bool(const T&)> predicate) {
    return MakeObservable<T>([source, predicate = std::move(predicate)](std::shared_ptr<IObserver<T>> observer) {
        return SubscribeOperator(source, std::make_shared<LastObserver<T>>(std::move(observer), predicate));
    });
}
}  // namespace detail

template <class T>
Observable<T> Observable<T>::Last() const {
    return detail::MakeLast<T>(*this, nullptr);
}

template <class T>
Observable<T> Observable<T>::Last(std::function<bool(const T&)> predicate) const {
    // An empty function would mean no filter in LastObserver, so it is refused here, before any
    // subscription exists.
    if (!predicate) throw ArgumentNullException("predicate");
    return detail::MakeLast<T>(*this, std::move(predicate));
}

}  // namespace Engine::Rx
