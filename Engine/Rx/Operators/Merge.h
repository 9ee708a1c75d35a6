#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/OperatorSource.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace Engine::Rx {

namespace detail {
// One observer subscribed to every source; it completes when the last source completes.
template <class T>
class MergeObserver final : public OperatorObserver<T> {
public:
    MergeObserver(std::shared_ptr<IObserver<T>> observer, std::size_t sources)
        : OperatorObserver<T>(std::move(observer)), _active(sources + 1) {}

    void Dispose() override {
        OperatorObserver<T>::Dispose();
        _subscriptions.Dispose();
    }
    void Add(Disposable subscription) { _subscriptions.Add(std::move(subscription)); }

    void OnNext(const T& value) override { this->ForwardOnNext(value); }
    void OnError(std::exception_ptr error) override { this->ForwardOnError(std::move(error)); }
    void OnCompleted() override {
        if (--_active == 0) this->ForwardOnCompleted();
    }

private:
    CompositeDisposable _subscriptions;
    std::size_t _active;
};
}  // namespace detail

// The values of every source, as they come. Sources are subscribed in list order. Completes
// when every source has completed (at once for an empty list); the first failure of any
// source is delivered and ends the subscriptions to all of them.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    for (const auto& source : sources) {
        if (!source) throw ArgumentNullException("sources");
    }
    return detail::MakeObservable<T>([sources = std::move(sources)](std::shared_ptr<IObserver<T>> observer) {
        auto merge = std::make_shared<detail::MergeObserver<T>>(std::move(observer), sources.size());
        for (const auto& source : sources) {
            if (merge->IsDisposed()) break;
            merge->Add(source.Subscribe(merge));
        }
        merge->OnCompleted();  // the share held while subscribing
        return detail::MakeWeakDisposable(merge);
    });
}

template <class T>
Observable<T> Observable<T>::Merge(Observable<T> other) const {
    return Rx::Merge(std::vector<Observable<T>>{*this, std::move(other)});
}

}  // namespace Engine::Rx
