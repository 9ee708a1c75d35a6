#pragma once

#include "Engine/Rx/Observable.h"

namespace Engine::Rx {

// A copy of the handle is already opaque: nothing can be reached through it but Subscribe.
template <class T>
Observable<T> Observable<T>::AsObservable() const {
    return Observable<T>(_source);
}

}  // namespace Engine::Rx
