#pragma once

#include <exception>
#include <memory>

#include "Engine/Debug/Debug.h"
#include "Engine/Rx/detail/ObserverList.h"

namespace Engine::Rx::detail {

// Delivers a failure (or, with an empty error, completion) to every observer still alive in
// list. Every one of them gets it even when one throws; the first failure is rethrown after
// the others had theirs, any further ones go to the exception channel.
template <class T>
void DeliverTerminal(const std::shared_ptr<const typename ObserverList<T>::List>& list, const std::exception_ptr& error) {
    if (!list) return;
    std::exception_ptr first;
    for (const auto& e : *list) {
        if (!e->alive) continue;
        e->alive = false;
        try {
            if (error) e->observer->OnError(error);
            else e->observer->OnCompleted();
        } catch (...) {
            if (!first) first = std::current_exception();
            else Debug::LogCurrentException();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Engine::Rx::detail
