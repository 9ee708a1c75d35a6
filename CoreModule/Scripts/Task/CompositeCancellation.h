#pragma once

#include <mutex>
#include <optional>

#include "Engine/Core/Disposable.h"
#include "Engine/Tasks/CancellationToken.h"

namespace OrvantaGames::Core {

// A cancellation holder with every member behind a lock of its own (a re-entrant mutex).
//
// The same rules as SimpleCancellation, without an owner tie: owners call Dispose when they
// are destroyed. A source is never cancelled while the lock is held, so a cancellation
// callback may call back into the same holder (for example read Token) without deadlock;
// such callbacks run after the holder's fields are updated and the lock is released.
//
// Destroying the holder without Dispose releases its source without cancelling it.
class CompositeCancellation : public Engine::IDisposable {
public:
    CompositeCancellation() = default;
    ~CompositeCancellation() override;
    CompositeCancellation(const CompositeCancellation&) = delete;
    CompositeCancellation& operator=(const CompositeCancellation&) = delete;

    bool IsDisposed() const;

    // Disposed: an already-cancelled token of no source; otherwise the current source's
    // token, making the source first when there is none.
    Engine::CancellationToken Token();

    // Installs a new source under the lock; then, outside it, cancels and disposes the old one.
    void Clear();

    // Marks the holder disposed and drops its source under the lock; then, outside it,
    // cancels and disposes that source. A second call does nothing.
    void Dispose() override;

private:
    std::optional<Engine::CancellationTokenSource> _cts;
    bool _isDisposed = false;
    mutable std::recursive_mutex _gate;
};

}  // namespace OrvantaGames::Core
