/*
 * Hands out tokens from a source made on demand, and retires that source by moving it to a local
 * under the lock and cancelling it afterwards.
 */
#include "CoreModule/Scripts/Task/CompositeCancellation.h"

#include <utility>

#include "CoreModule/Scripts/Task/SimpleCancellation.h"

namespace OrvantaGames::Core {

CompositeCancellation::~CompositeCancellation() {
    if (_cts) _cts->Dispose();
}

bool CompositeCancellation::IsDisposed() const {
    std::lock_guard lock(_gate);
    return _isDisposed;
}

Engine::CancellationToken CompositeCancellation::Token() {
    std::lock_guard lock(_gate);
    if (_isDisposed) return Engine::CancellationToken::Canceled();
    if (!_cts) _cts.emplace();
    return _cts->Token();
}

void CompositeCancellation::Clear() {
    std::optional<Engine::CancellationTokenSource> old;
    {
        std::lock_guard lock(_gate);
        if (_isDisposed) return;
        old = std::move(_cts);
        // The replacement exists before the old source is cancelled, so a callback asking for a
        // token gets a fresh one.
        _cts.emplace();
    }
    if (old) detail::CancelAndDispose(*old);
}

void CompositeCancellation::Dispose() {
    std::optional<Engine::CancellationTokenSource> old;
    {
        std::lock_guard lock(_gate);
        if (_isDisposed) return;
        _isDisposed = true;
        old = std::move(_cts);
        // A moved-from optional still counts as holding a value, so it is emptied explicitly.
        _cts.reset();
    }
    if (old) detail::CancelAndDispose(*old);
}

}  // namespace OrvantaGames::Core
