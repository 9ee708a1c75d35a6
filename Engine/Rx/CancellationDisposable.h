#pragma once

#include <memory>

#include "Engine/Core/Disposable.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine::Rx {

namespace detail {
class CancellationDisposableState;
}

// A cancellation source seen as a disposable: Dispose cancels it (once; the callbacks
// registered on its token run inside the call). A handle: copies refer to the same source.
// Token() stays valid after Dispose and is then cancelled.
class CancellationDisposable {
public:
    // Owns a new source.
    CancellationDisposable();
    explicit CancellationDisposable(CancellationTokenSource source);

    CancellationToken Token() const;
    void Dispose() const;
    bool IsDisposed() const noexcept;

    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }

private:
    std::shared_ptr<detail::CancellationDisposableState> _state;
};

}  // namespace Engine::Rx
