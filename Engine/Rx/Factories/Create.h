#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Core/Exception.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace Engine::Rx {

namespace detail {
// What the subscribe function of Create talks to: it passes everything on until a failure or
// a completion, then ignores the rest and disposes what the subscribe function returned.
template <class T>
class CreateObserver final : public OperatorObserver<T> {
public:
    explicit CreateObserver(std::shared_ptr<IObserver<T>> observer) : OperatorObserver<T>(std::move(observer)) {}
    void OnNext(const T& value) override { this->ForwardOnNext(value); }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override { this->ForwardOnCompleted(); }
};
}  // namespace detail

// A cold stream made by a function: each subscription calls subscribe with an observer to
// feed, at once, inside Subscribe. subscribe returns what ends the subscription; it is
// disposed when the subscriber disposes, or when the stream fails or completes. Whatever
// feeds the observer later must hold it (the subscription handle does not). A failure thrown
// by subscribe propagates out of Subscribe.
template <class T>
Observable<T> Create(std::function<Disposable(std::shared_ptr<IObserver<T>>)> subscribe) {
    if (!subscribe) throw ArgumentNullException("subscribe");
    return detail::MakeObservable<T>([subscribe = std::move(subscribe)](std::shared_ptr<IObserver<T>> observer) {
        auto wrapper = std::make_shared<detail::CreateObserver<T>>(std::move(observer));
        wrapper->SetUpstream(subscribe(wrapper));
        return detail::MakeWeakDisposable(wrapper);
    });
}

}  // namespace Engine::Rx
