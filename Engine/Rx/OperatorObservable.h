#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace Engine::Rx {

// Base of a custom stream with its own subscribe step. Wrap an instance in Observable<T>:
//     Observable<T>(std::make_shared<MyObservable>(...))
//
// For each subscription, Subscribe makes a handle and calls SubscribeCore with the
// downstream observer and that handle ("cancel"); the handle then holds what SubscribeCore
// returns and is what the subscriber gets. Disposing it, from either side, disposes what
// SubscribeCore returned, once; when SubscribeCore's observer already disposed the handle
// during the call, what it returns is disposed at once. The handle holds what SubscribeCore
// returned until it is disposed, so an operator observer that holds cancel and is reachable
// from that result lives until its subscription ends.
template <class T>
class OperatorObservable : public IObservable<T> {
public:
    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) final {
        auto handle = std::make_shared<detail::SingleAssignmentDisposable>();
        handle->Set(SubscribeCore(std::move(observer), Disposable(handle)));
        return Disposable(handle);
    }

protected:
    virtual Disposable SubscribeCore(std::shared_ptr<IObserver<T>> observer, Disposable cancel) = 0;
};

}  // namespace Engine::Rx
