#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observer.h"

namespace Engine::Rx::detail {

// The observers of a subject or a reactive property, in subscription order.
//
// The list is immutable and replaced on every change, so a delivery walks the snapshot taken
// when it starts: an observer added during the delivery hears only later values; one removed
// during the delivery and not yet reached is skipped (its entry is marked dead at once).
template <class T>
class ObserverList {
public:
    struct Entry {
        std::shared_ptr<IObserver<T>> observer;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entry> Add(std::shared_ptr<IObserver<T>> observer) {
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        auto next = std::make_shared<List>();
        if (_list) {
            next->reserve(_list->size() + 1);
            *next = *_list;
        }
        next->push_back(entry);
        _list = std::move(next);
        return entry;
    }

    void Remove(const std::shared_ptr<Entry>& entry) {
        entry->alive = false;
        if (!_list) return;
        auto it = std::find(_list->begin(), _list->end(), entry);
        if (it == _list->end()) return;
        if (_list->size() == 1) {
            _list.reset();
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve(_list->size() - 1);
        for (const auto& e : *_list) {
            if (e != entry) next->push_back(e);
        }
        _list = std::move(next);
    }

    // Empties the list and gives the observers it held; none of them is reached by a
    // delivery already running. Marking them dead is left to the caller (see Release).
    std::shared_ptr<const List> TakeAll() noexcept { return std::exchange(_list, nullptr); }

    // Empties the list; observers still to be reached by a running delivery are skipped.
    void Release() {
        auto list = TakeAll();
        if (!list) return;
        for (const auto& e : *list) e->alive = false;
    }

    bool Empty() const noexcept { return !_list || _list->empty(); }

    void OnNext(const T& value) const {
        auto snapshot = _list;
        if (!snapshot) return;
        for (const auto& e : *snapshot) {
            if (e->alive) e->observer->OnNext(value);
        }
    }

    // A disposable that removes entry from the list behind state (owner is anything that keeps
    // the list alive); harmless once the owner is gone.
    template <class Owner>
    static Disposable Remover(const std::shared_ptr<Owner>& owner, ObserverList Owner::*list,
                              const std::shared_ptr<Entry>& entry) {
        std::weak_ptr<Owner> weakOwner = owner;
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable::Create([weakOwner, weakEntry, list] {
            auto e = weakEntry.lock();
            if (!e) return;
            if (auto o = weakOwner.lock()) ((*o).*list).Remove(e);
            else e->alive = false;
        });
    }

private:
    std::shared_ptr<const List> _list;
};

}  // namespace Engine::Rx::detail
