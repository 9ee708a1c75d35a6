#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
// The list lives in shared state (its owner) made by MakeOwner. The last handle of that state
// may go inside one of the list's own handlers: the owner then outlives the running
// deliveries (every observer not yet reached is skipped) and is deleted when the outermost
// one returns.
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

    // Makes owner, whose member list is this kind of list, as shared state that waits for
    // the deliveries running when its last handle goes.
    template <class Owner, class... Args>
    static std::shared_ptr<Owner> MakeOwner(ObserverList Owner::*list, Args&&... args) {
        return std::shared_ptr<Owner>(new Owner(std::forward<Args>(args)...),
                                      [list](Owner* owner) { ((*owner).*list).ReleaseOwner(owner); });
    }

    std::shared_ptr<Entry> Add(std::shared_ptr<IObserver<T>> observer) {
        IObserver<T>* raw = observer.get();
        auto* direct = dynamic_cast<DirectObserver<T>*>(raw);
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        _slots.push_back(Slot{direct ? direct->DirectNext() : &Virtual, raw, entry});
        ++_live;
        return entry;
    }

    void Remove(const std::shared_ptr<Entry>& entry) {
        entry->alive = false;
        auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.entry == entry; });
        if (it == _slots.end() || it->Removed()) return;
        --_live;
        if (_depth != 0) {
            it->Empty();
            _pending = true;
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
            if (!s.Removed()) taken->push_back(s.entry);
        }
        Clear();
        return taken;
    }

    // Empties the list; observers still to be reached by a running delivery are skipped.
    void Release() {
        for (const auto& s : _slots) {
            if (!s.Removed()) s.entry->alive = false;
        }
        Clear();
    }

    bool Empty() const noexcept { return _live == 0; }

    // Delivers value to the observers; owner is the state holding this list (see MakeOwner).
    // Inlined into the emitting call, so that a delivery costs no call of its own.
    template <class Owner>
    [[gnu::always_inline]] void OnNext(Owner* owner, const T& value) {
        const std::size_t count = _slots.size();
        if (count == 0) return;
        Deliver(owner, value, count);
    }

    // The same with a copy of value, made only when there is someone to deliver it to (value
    // may change during the delivery).
    template <class Owner>
    [[gnu::always_inline]] void OnNextCopy(Owner* owner, const T& value) {
        const std::size_t count = _slots.size();
        if (count == 0) return;
        const T delivered = value;
        Deliver(owner, delivered, count);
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
    // next calls observer's OnNext, without the virtual hop for a DirectObserver. A removed
    // slot has no observer and calls Skip, so that a delivery tests nothing per slot.
    struct Slot {
        typename DirectObserver<T>::NextFunction next;
        IObserver<T>* observer;
        std::shared_ptr<Entry> entry;

        bool Removed() const noexcept { return observer == nullptr; }
        void Empty() noexcept {
            next = &Skip;
            observer = nullptr;
        }
    };

    static void Skip(IObserver<T>*, const T&) {}
    static void Virtual(IObserver<T>* observer, const T& value) { observer->OnNext(value); }

    template <class Owner>
    [[gnu::always_inline]] void Deliver(Owner* owner, const T& value, std::size_t count) {
        // The depth is restored from the value kept here rather than counted down: the next
        // delivery then does not wait on this one's read of it.
        DeliveryScope<Owner> scope{owner, this, _depth};
        _depth = scope.outer + 1;
        std::size_t i = 0;
        do {
            // The slot is read afresh each time: a handler may grow the list.
            const Slot& slot = _slots.data()[i];
            slot.next(slot.observer, value);
        } while (++i < count);
    }

    // Ends a delivery, also when a handler throws: the outermost sweeps the emptied slots, or
    // deletes the owner whose last handle went during it.
    template <class Owner>
    struct DeliveryScope {
        Owner* owner;
        ObserverList* list;
        std::uint32_t outer;  // the depth of the deliveries around this one
        ~DeliveryScope() {
            list->_depth = outer;
            if (list->_pending) [[unlikely]] list->Finish(owner, outer);
        }
    };

    // The deleter of the owner's shared state.
    template <class Owner>
    void ReleaseOwner(Owner* owner) noexcept {
        if (_depth == 0) {
            delete owner;
            return;
        }
        _ownerGone = true;
        _pending = true;
        Clear();
    }

    template <class Owner>
    [[gnu::noinline]] void Finish(Owner* owner, std::uint32_t outer) noexcept {
        if (outer != 0) return;
        _pending = false;
        if (_ownerGone) delete owner;
        else Sweep();
    }

    void Clear() {
        _live = 0;
        if (_depth != 0) {
            for (auto& s : _slots) s.Empty();
            _pending = true;
        } else {
            auto slots = std::move(_slots);
            _slots.clear();
        }
    }

    // The removed observers are released only once the list is whole again: releasing one
    // may run code that touches the list.
    void Sweep() {
        std::vector<std::shared_ptr<Entry>> removed;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i].Removed()) {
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
    std::uint32_t _depth = 0;
    bool _pending = false;
    bool _ownerGone = false;
};

}  // namespace Engine::Rx::detail
