#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"

namespace Engine::Rx {

// An element added to a ReactiveCollection, at the index it now has.
template <class T>
struct CollectionAddEvent {
    int32_t Index = 0;
    T Value{};
    friend bool operator==(const CollectionAddEvent&, const CollectionAddEvent&) = default;
};

// An element removed from a ReactiveCollection, with the index it had.
template <class T>
struct CollectionRemoveEvent {
    int32_t Index = 0;
    T Value{};
    friend bool operator==(const CollectionRemoveEvent&, const CollectionRemoveEvent&) = default;
};

// A list that announces its changes. Each change is made first and announced afterwards,
// synchronously, inside the call: an add or a remove event (with the index and the value),
// then the new count. Clear announces a reset, then the new count when it changed; it sends
// no remove events. The event streams are hot (no replay) and follow the rules of Subject.
//
// Dispose completes the event streams; the list itself stays usable. Destruction drops their
// observers without notifying them.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(std::initializer_list<T> items) : _items(items) {}
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int32_t Count() const noexcept { return static_cast<int32_t>(_items.size()); }
    // Throws ArgumentOutOfRangeException outside [0, Count).
    const T& operator[](int32_t index) const { return _items.at(CheckIndex(index, false)); }
    typename std::vector<T>::const_iterator begin() const noexcept { return _items.begin(); }
    typename std::vector<T>::const_iterator end() const noexcept { return _items.end(); }
    int32_t IndexOf(const T& value) const {
        auto it = std::find(_items.begin(), _items.end(), value);
        return it == _items.end() ? -1 : static_cast<int32_t>(it - _items.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }
    // Throws ArgumentOutOfRangeException outside [0, Count].
    void Insert(int32_t index, T value) {
        auto at = CheckIndex(index, true);
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), value);
        _add.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        _countChanged.OnNext(Count());
    }
    // Throws ArgumentOutOfRangeException outside [0, Count).
    void RemoveAt(int32_t index) {
        auto at = CheckIndex(index, false);
        T value = std::move(_items[at]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
        _remove.OnNext(CollectionRemoveEvent<T>{index, std::move(value)});
        _countChanged.OnNext(Count());
    }
    // Removes the first element equal to value; false when there is none.
    bool Remove(const T& value) {
        int32_t index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Clear() {
        int32_t before = Count();
        _items.clear();
        _reset.OnNext(Unit{});
        if (before != 0) _countChanged.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<int32_t> ObserveCountChanged() const { return _countChanged.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }

    void Dispose() {
        _add.OnCompleted();
        _remove.OnCompleted();
        _countChanged.OnCompleted();
        _reset.OnCompleted();
    }

private:
    std::size_t CheckIndex(int32_t index, bool allowEnd) const {
        int32_t limit = allowEnd ? Count() + 1 : Count();
        if (index < 0 || index >= limit) {
            throw ArgumentOutOfRangeException("index " + std::to_string(index) + " is outside the collection of " +
                                              std::to_string(Count()) + " elements.");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<int32_t> _countChanged;
    Subject<Unit> _reset;
};

}  // namespace Engine::Rx
