#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"

namespace OrvantaGames::Core {

// The holder of one cancellation source per run of asynchronous work.
//
// Starting a new run calls Clear, which cancels the previous run's token and hands out a
// fresh one; Setup also ties the holder once to its owner's destruction, which disposes it
// and so cancels the last run. The holder hands out tokens only, never its source, and
// installs the new source before cancelling the old one: a cancellation callback that reads
// Token gets the new, live token. Main thread only; no lock.
//
// Destroying the holder without Dispose removes the owner tie and releases the source
// without cancelling it (its registered callbacks are dropped).
class SimpleCancellation final : public Engine::IDisposable {
public:
    SimpleCancellation() = default;
    ~SimpleCancellation() override;
    SimpleCancellation(const SimpleCancellation&) = delete;
    SimpleCancellation& operator=(const SimpleCancellation&) = delete;

    bool IsDisposed() const noexcept { return _isDisposed; }

    // Disposed: a token that is already cancelled and belongs to no source. Otherwise the
    // current source's token, making the source first when there is none.
    Engine::CancellationToken Token();

    // Ends the current run and begins a new one: a new source is installed, then the old one
    // (if any) is cancelled and disposed. Nothing once disposed. A failure of a cancellation
    // callback reaches the caller, after the old source has been disposed.
    void Clear();

    // Disposed: nothing. Owner missing or destroyed: disposes the holder at once, so that no
    // run is left tied to an owner that can never fire. Otherwise clears the holder and, on
    // the first call only, ties Dispose to the destruction of the owner (a scene object, or
    // a component's scene object).
    void Setup(const Engine::Ref<Engine::GameObject>& owner);
    void Setup(const Engine::Ref<Engine::Component>& owner);

    // For good: later Token reads give an already-cancelled token. The current source, if
    // any, is dropped, then cancelled and disposed. A second call does nothing.
    void Dispose() override;

private:
    void SetupWith(const Engine::Ref<Engine::GameObject>& owner);

    std::optional<Engine::CancellationTokenSource> _cts;
    bool _isSetup = false;
    bool _isDisposed = false;
    Engine::Disposable _ownerTie;
};

namespace detail {
// Cancels then disposes a source; the source is disposed even when a callback fails, and the
// failure is rethrown afterwards.
void CancelAndDispose(Engine::CancellationTokenSource& source);
}  // namespace detail

}  // namespace OrvantaGames::Core
