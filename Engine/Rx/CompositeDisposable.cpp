/*
 * Keeps a list of disposables in a shared state that the handle's copies and its Disposable form
 * all use. Members enter through Add and leave through Remove, Clear or Dispose. Those three take
 * members out of the list before disposing them, so a member's own code can call back into the
 * group without disturbing a loop over it.
 */
#include "Engine/Rx/CompositeDisposable.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Engine/Debug/Debug.h"

namespace Engine::Rx {

namespace detail {

class CompositeState final : public IDisposable {
public:
    void Add(Disposable item) {
        if (!item) return;
        if (_disposed) {
            item.Dispose();
            return;
        }
        _items.push_back(std::move(item));
    }

    bool Remove(const Disposable& item) {
        if (!item) return false;
        // Finds the first equal entry: an item added twice is held twice, and one call removes one
        // of the two.
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        // Moved out and erased before its Dispose runs, since that call may change _items and
        // invalidate the iterator.
        Disposable removed = std::move(*it);
        _items.erase(it);
        removed.Dispose();
        return true;
    }

    void Clear() { DisposeAll(std::exchange(_items, {})); }

    void Dispose() override {
        if (_disposed) return;
        // Raised before the members run, so an Add made by one of them disposes its item directly
        // instead of storing it in a list that no later Dispose would empty.
        _disposed = true;
        DisposeAll(std::exchange(_items, {}));
    }

    bool IsDisposed() const noexcept { return _disposed; }
    int32_t Count() const noexcept { return static_cast<int32_t>(_items.size()); }

private:
    // Every member is disposed even when one throws; the first failure is rethrown afterwards
    // and any further ones go to the exception channel.
    static void DisposeAll(std::vector<Disposable> items) {
        std::exception_ptr first;
        for (auto& item : items) {
            try {
                item.Dispose();
            } catch (...) {
                // If the first and third of three members throw, all three still run, the third's
                // exception is logged and the first's is rethrown.
                if (!first) first = std::current_exception();
                else Debug::LogCurrentException();
            }
        }
        if (first) std::rethrow_exception(first);
    }

    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace detail

CompositeDisposable::CompositeDisposable() : _state(std::make_shared<detail::CompositeState>()) {}

CompositeDisposable::CompositeDisposable(std::initializer_list<Disposable> items) : CompositeDisposable() {
    for (const auto& item : items) _state->Add(item);
}

void CompositeDisposable::Add(Disposable item) const { _state->Add(std::move(item)); }
bool CompositeDisposable::Remove(const Disposable& item) const { return _state->Remove(item); }
void CompositeDisposable::Clear() const { _state->Clear(); }
void CompositeDisposable::Dispose() const { _state->Dispose(); }
bool CompositeDisposable::IsDisposed() const noexcept { return _state->IsDisposed(); }
int32_t CompositeDisposable::Count() const noexcept { return _state->Count(); }
Disposable CompositeDisposable::AsDisposable() const { return Disposable(_state); }

}  // namespace Engine::Rx
