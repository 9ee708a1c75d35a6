#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Disposable.h"
#include "Engine/Core/Exception.h"

// Cooperative cancellation: a source decides, tokens observe, registrations react.
//
// Everything runs on the main thread and takes no lock. Cancel runs the registered callbacks
// synchronously, inside the call, most recent registration first. A callback registered while
// a cancellation runs (or on a token that is already cancelled) runs at once, inside Register.

namespace Engine {

namespace detail {
struct CancellationState;
}

class CancellationTokenRegistration;

// A cheap, copyable view of one source's cancellation state. Tokens of the same source compare
// equal; None() equals a default-constructed token; Canceled() is one shared state that is
// already cancelled and belongs to no source.
class CancellationToken {
public:
    // The same as None(): never cancelled.
    CancellationToken() = default;

    static CancellationToken None() noexcept { return {}; }
    // A token that is already cancelled and belongs to no source (all such tokens compare equal).
    static CancellationToken Canceled();

    // False only for None(): nothing can ever cancel it.
    bool CanBeCanceled() const noexcept { return static_cast<bool>(_state); }
    bool IsCancellationRequested() const noexcept { return _state && StateCanceled(); }
    // Throws OperationCanceledException carrying this token when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Registers callback to run when the token is cancelled. On a token that is already
    // cancelled the callback runs at once, before Register returns, and the registration
    // is empty. On None(), or on a token whose source has been disposed, the callback is
    // never run and the registration is empty. Dropping the registration does not remove
    // the callback; dispose it for that.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    friend class CancellationTokenRegistration;
    bool StateCanceled() const noexcept;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

// Removes one registered callback. A default-constructed registration is empty.
// Disposing twice, after the callback ran, or after the source was disposed is harmless; a
// registration disposed before its turn during a running Cancel is skipped.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;

    void Dispose();
    // The token the callback was registered on (None() for an empty registration).
    CancellationToken Token() const;

    // A Disposable handle that disposes this registration, for disposal scopes.
    Disposable AsDisposable() const;
    operator Disposable() const { return AsDisposable(); }

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    uint64_t _id = 0;
};

// The owner of a cancellation. A handle: copies refer to the same source (a default
// constructed one is a new, live source).
//
// After Dispose, Cancel, CancelAfter and Token throw ObjectDisposedException; tokens taken
// earlier stay as they were (not cancelled, unless they were before) and their registered
// callbacks are dropped without running.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // A source that is cancelled when any of the given tokens is cancelled (at once, when
    // one already is). It can also be cancelled on its own. Disposing it unlinks it from
    // the parents; so does its own cancellation.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& token);
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const CancellationToken& second);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;

    // Requests cancellation: marks the token cancelled, then runs the registered callbacks
    // one by one, most recent registration first, each removed before it runs. A second
    // Cancel does nothing. Every callback runs even when one throws; the first failure is
    // then rethrown from Cancel and any further ones go to the exception channel.
    void Cancel();

    // Cancels after seconds of scaled engine time (Time::DeltaTime), counted once per frame
    // at the Update point from the next frame on; needs a running engine. A later call
    // replaces the earlier timer. Zero or negative seconds cancel at once.
    void CancelAfter(float seconds);

    // Releases the source: drops its callbacks, stops its timer and unlinks it from its
    // parents. Disposing twice is harmless.
    void Dispose();

    friend bool operator==(const CancellationTokenSource& a, const CancellationTokenSource& b) noexcept {
        return a._state == b._state;
    }

private:
    explicit CancellationTokenSource(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    void Link(const CancellationToken& parent);

    std::shared_ptr<detail::CancellationState> _state;
};

// The failure of an operation that was cancelled; it carries the token that cancelled it
// (None() when unknown).
class OperationCanceledException : public Exception {
public:
    OperationCanceledException() : Exception(DefaultMessage) {}
    explicit OperationCanceledException(CancellationToken token)
        : Exception(DefaultMessage), _token(std::move(token)) {}
    explicit OperationCanceledException(std::string message, CancellationToken token = {})
        : Exception(std::move(message)), _token(std::move(token)) {}

    const CancellationToken& Token() const noexcept { return _token; }

    static constexpr const char* DefaultMessage = "The operation was canceled.";

private:
    CancellationToken _token;
};

}  // namespace Engine
