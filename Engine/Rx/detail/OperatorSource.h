#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace Engine::Rx::detail {

// Subscribes an operator's observer to its source. The source holds the observer; the
// handle given back reaches it weakly, so that it never keeps the chain alive.
template <class O, class T>
Disposable SubscribeOperator(const Observable<T>& source, const std::shared_ptr<O>& observer) {
    observer->SetUpstream(source.Subscribe(observer));
    return MakeWeakDisposable(observer);
}

// A stream whose subscribe step is a function of the downstream observer.
template <class T, class F>
class FunctionObservable final : public IObservable<T> {
public:
    explicit FunctionObservable(F subscribe) : _subscribe(std::move(subscribe)) {}
    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) override { return _subscribe(std::move(observer)); }

private:
    F _subscribe;
};

template <class T, class F>
Observable<T> MakeObservable(F subscribe) {
    return Observable<T>(std::make_shared<FunctionObservable<T, F>>(std::move(subscribe)));
}

}  // namespace Engine::Rx::detail
