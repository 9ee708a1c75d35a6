/*
 * Follows only the newest inner stream of a stream of streams. Each arriving inner stream gets a
 * number, replaces the previous subscription in _inner and reports through a SwitchInnerObserver
 * that carries the number. SwitchObserver ignores reports whose number is no longer the latest,
 * and completes once the outer stream and the latest inner stream have both ended.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/SerialDisposable.h"
#include "Engine/Rx/detail/OperatorSource.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace Engine::Rx {

namespace detail {
template <class U>
class SwitchObserver final : public OperatorObserver<Observable<U>, U>,
                             public std::enable_shared_from_this<SwitchObserver<U>> {
public:
    explicit SwitchObserver(std::shared_ptr<IObserver<U>> observer)
        : OperatorObserver<Observable<U>, U>(std::move(observer)) {}

    // Reached through the base class after failure and completion as well, so the current inner
    // subscription never outlasts the result.
    void Dispose() override {
        OperatorObserver<Observable<U>, U>::Dispose();
        _inner.Dispose();
    }

    void OnNext(const Observable<U>& inner) override;
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override {
        if (this->IsDisposed()) return;
        _outerDone = true;
        // Completes at once when no inner stream has arrived or the latest has already ended;
        // otherwise InnerCompleted does it later.
        if (!_hasLatest) this->ForwardOnCompleted();
    }

    void InnerNext(uint64_t id, const U& value) {
        if (id == _latest) this->ForwardOnNext(value);
    }
    void InnerError(uint64_t id, std::exception_ptr error) {
        // A failure of a replaced inner stream is dropped, just like its values.
        if (id == _latest) this->ForwardOnError(std::move(error));
    }
    void InnerCompleted(uint64_t id) {
        if (id != _latest) return;
        _hasLatest = false;
        if (_outerDone) this->ForwardOnCompleted();
    }

private:
    SerialDisposable _inner;
    // Goes to 1 for the first inner stream and 2 for the second, after which a late event carrying
    // 1 no longer matches.
    uint64_t _latest = 0;
    bool _hasLatest = false;
    bool _outerDone = false;
};

template <class U>
class SwitchInnerObserver final : public IObserver<U> {
public:
    SwitchInnerObserver(std::shared_ptr<SwitchObserver<U>> parent, uint64_t id) : _parent(std::move(parent)), _id(id) {}
    void OnNext(const U& value) override { _parent->InnerNext(_id, value); }
    void OnError(std::exception_ptr error) override { _parent->InnerError(_id, std::move(error)); }
    void OnCompleted() override { _parent->InnerCompleted(_id); }

private:
    std::shared_ptr<SwitchObserver<U>> _parent;
    uint64_t _id;
};

template <class U>
void SwitchObserver<U>::OnNext(const Observable<U>& inner) {
    if (this->IsDisposed()) return;
    if (!inner) {
        this->ForwardOnError(std::make_exception_ptr(NullReferenceException("Switch received an empty Observable.")));
        return;
    }
    uint64_t id = ++_latest;
    // Set before subscribing, because an inner stream that completes inside Subscribe clears it;
    // setting it afterwards would leave it true and hold back completion.
    _hasLatest = true;
    // The previous inner subscription ends before the new one starts.
    auto holder = std::make_shared<SingleAssignmentDisposable>();
    // The holder goes in while still empty, so that a dispose or a newer inner stream during the
    // Subscribe call below can already reach it; Set then disposes the subscription as soon as it
    // is returned.
    _inner.SetDisposable(Disposable(holder));
    // The inner observer owns a share of this one, which requires that this observer is itself
    // held by a shared_ptr, as Switch arranges.
    holder->Set(inner.Subscribe(std::make_shared<SwitchInnerObserver<U>>(this->shared_from_this(), id)));
}
}  // namespace detail

template <class T>
template <class U>
    requires detail::IsObservableV<U>
Observable<typename U::ValueType> Observable<T>::Switch() const {
    using V = typename U::ValueType;
    return detail::MakeObservable<V>([source = *this](std::shared_ptr<IObserver<V>> observer) {
        return detail::SubscribeOperator(source, std::make_shared<detail::SwitchObserver<V>>(std::move(observer)));
    });
}

}  // namespace Engine::Rx
