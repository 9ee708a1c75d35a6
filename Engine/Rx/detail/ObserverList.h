#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observer.h"

namespace Engine::Rx::detail {

// The observers of a subject or a reactive property, in subscription order.
//
// A delivery reaches the observers that were in the list when it started: one added during
// the delivery sits past the delivery's end and hears only later values; one removed during
// the delivery and not yet reached is skipped (its slot is emptied at once, and emptied
// slots are swept when the outermost delivery ends). A nested delivery from a handler runs
// at once, over the list as it is then. Nothing is copied per delivery.
//
// The list may be destroyed by one of its own handlers (the last handle of its subject
// dropped): the running deliveries notice it and stop, and the observers live until the
// outermost delivery has returned.
template <class T>
class ObserverList {
public:
    struct Entry {
        std::shared_ptr<IObserver<T>> observer;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    ~ObserverList() {
        if (!_delivery) return;
        Delivery* outermost = _delivery;
        for (Delivery* d = _delivery; d; d = d->outer) {
            d->listGone = true;
            outermost = d;
        }
        // Should allocating fail, the observers are left to leak rather than freed under a
        // handler that is still running.
        try {
            outermost->orphans = new std::vector<Slot>(std::move(_slots));
        } catch (...) {
        }
    }

    std::shared_ptr<Entry> Add(std::shared_ptr<IObserver<T>> observer) {
        auto* lambda = dynamic_cast<LambdaObserver<T>*>(observer.get());
        IObserver<T>* raw = observer.get();
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        _slots.push_back(Slot{raw, lambda, entry});
        ++_live;
        return entry;
    }

    void Remove(const std::shared_ptr<Entry>& entry) {
        entry->alive = false;
        auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.entry == entry; });
        if (it == _slots.end() || !it->observer) return;
        --_live;
        if (_delivery) {
            it->observer = nullptr;
            it->lambda = nullptr;
            _holes = true;
        } else {
            _slots.erase(it);
        }
    }

    // Empties the list and gives the observers it held; none of them is reached by a
    // delivery already running. Marking them dead is left to the caller (see Release).
    std::shared_ptr<const List> TakeAll() {
        if (_live == 0) {
            Clear();
            return nullptr;
        }
        auto taken = std::make_shared<List>();
        taken->reserve(_live);
        for (const auto& s : _slots) {
            if (s.observer) taken->push_back(s.entry);
        }
        Clear();
        return taken;
    }

    // Empties the list; observers still to be reached by a running delivery are skipped.
    void Release() {
        for (const auto& s : _slots) {
            if (s.observer) s.entry->alive = false;
        }
        Clear();
    }

    bool Empty() const noexcept { return _live == 0; }

// The running delivery is linked from the list for its length only; DeliveryScope unlinks it
// (or the list is gone by then).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
    // Inlined into the emitting call, so that a delivery costs no call of its own.
    [[gnu::always_inline]] void OnNext(const T& value) {
        const std::size_t count = _slots.size();
        if (count == 0) return;
        Delivery delivery(_delivery);
        _delivery = &delivery;
        DeliveryScope scope{this, delivery};
        for (std::size_t i = 0; i < count; ++i) {
            // The slot is read afresh each time: a handler may grow the list.
            const Slot& slot = _slots.data()[i];
            if (slot.lambda) [[likely]] slot.lambda->Next(value);
            else if (slot.observer) slot.observer->OnNext(value);
            if (delivery.listGone) [[unlikely]] return;
        }
    }
#pragma GCC diagnostic pop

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
    // observer is null once the entry was removed; lambda is set for the observers behind
    // the Subscribe overloads that take functions, which are called without a virtual hop.
    struct Slot {
        IObserver<T>* observer;
        LambdaObserver<T>* lambda;
        std::shared_ptr<Entry> entry;
    };

    // One running delivery, on the stack of OnNext; they nest.
    struct Delivery {
        explicit Delivery(Delivery* outerDelivery) noexcept : outer(outerDelivery) {}
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        ~Delivery() {
            if (orphans) [[unlikely]] delete orphans;
        }
        Delivery* outer;
        bool listGone = false;
        std::vector<Slot>* orphans = nullptr;  // the outermost keeps the observers of a destroyed list
    };

    // Ends a delivery, also when a handler throws: the outermost sweeps the emptied slots.
    struct DeliveryScope {
        ObserverList* list;
        Delivery& delivery;
        ~DeliveryScope() {
            if (delivery.listGone) [[unlikely]] return;
            list->_delivery = delivery.outer;
            if (list->_holes && !delivery.outer) [[unlikely]] list->Sweep();
        }
    };

    void Clear() {
        _live = 0;
        if (_delivery) {
            for (auto& s : _slots) s.observer = nullptr, s.lambda = nullptr;
            _holes = true;
        } else {
            auto slots = std::move(_slots);
            _slots.clear();
        }
    }

    // The removed observers are released only once the list is whole again: releasing one
    // may run code that touches the list.
    [[gnu::noinline]] void Sweep() {
        _holes = false;
        std::vector<std::shared_ptr<Entry>> removed;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].observer) {
                if (kept != i) _slots[kept] = std::move(_slots[i]);
                ++kept;
            } else {
                removed.push_back(std::move(_slots[i].entry));
            }
        }
        _slots.resize(kept);
    }

    std::vector<Slot> _slots;
    std::size_t _live = 0;
    Delivery* _delivery = nullptr;
    bool _holes = false;
};

}  // namespace Engine::Rx::detail
