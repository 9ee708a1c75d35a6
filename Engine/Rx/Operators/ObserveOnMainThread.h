#pragma once

#include "Engine/Rx/Observable.h"

namespace Engine::Rx {

// Everything runs on the main thread, so values are passed on at once, inside the call that
// produced them.
template <class T>
Observable<T> Observable<T>::ObserveOnMainThread() const {
    return *this;
}

}  // namespace Engine::Rx
