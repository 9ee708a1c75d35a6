#pragma once

#include <memory>

#include "Engine/Core/Disposable.h"

namespace Engine::Rx {

namespace detail {
class SerialState;
}

// Holds one replaceable disposable. A handle: copies refer to the same holder.
//
// SetDisposable disposes the previous one (after storing the new one); after Dispose, a
// disposable set is disposed at once, inside SetDisposable.
class SerialDisposable {
public:
    SerialDisposable();

    Disposable GetDisposable() const;
    void SetDisposable(Disposable value) const;
    void Dispose() const;
    bool IsDisposed() const noexcept;

    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }

private:
    std::shared_ptr<detail::SerialState> _state;
};

}  // namespace Engine::Rx
