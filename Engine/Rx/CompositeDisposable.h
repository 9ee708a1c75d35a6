#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "Engine/Core/Disposable.h"

namespace Engine::Rx {

namespace detail {
class CompositeState;
}

// A group of disposables disposed together. A handle: copies refer to the same group, and it
// converts to a Disposable that disposes the group (so a group can join another group).
//
// Dispose disposes every member once, in the order they were added, and leaves the group
// disposed: a member added afterwards is disposed at once, inside Add. Clear disposes the
// members the same way but keeps the group usable. A member may add to or remove from the
// group while it is being disposed; one added during Dispose is disposed at once, one added
// during Clear stays. Every member is disposed even when one throws; the first failure is
// then rethrown.
class CompositeDisposable {
public:
    CompositeDisposable();
    CompositeDisposable(std::initializer_list<Disposable> items);

    // Empty handles are ignored.
    void Add(Disposable item) const;
    // Removes the member and disposes it; false when it is not a member.
    bool Remove(const Disposable& item) const;
    void Clear() const;
    void Dispose() const;

    bool IsDisposed() const noexcept;
    int32_t Count() const noexcept;

    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }

    friend bool operator==(const CompositeDisposable& a, const CompositeDisposable& b) noexcept {
        return a._state == b._state;
    }

private:
    std::shared_ptr<detail::CompositeState> _state;
};

}  // namespace Engine::Rx
