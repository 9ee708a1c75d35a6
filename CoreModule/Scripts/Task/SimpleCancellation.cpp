/*
 * Each cancel path takes the source out of the holder before cancelling it, so callbacks run by
 * the cancel meet the holder's new state.
 */
#include "CoreModule/Scripts/Task/SimpleCancellation.h"

#include <exception>
#include <utility>

#include "CoreModule/Scripts/Disposable/OwnerTie.h"

namespace OrvantaGames::Core {

namespace detail {
void CancelAndDispose(Engine::CancellationTokenSource& source) {
    try {
        source.Cancel();
    } catch (...) {
        source.Dispose();
        throw;
    }
    source.Dispose();
}
}  // namespace detail

SimpleCancellation::~SimpleCancellation() {
    // Released first, so the owner's destruction cannot call into a holder that is going away.
    _ownerTie.Dispose();
    if (_cts) _cts->Dispose();
}

Engine::CancellationToken SimpleCancellation::Token() {
    if (_isDisposed) return Engine::CancellationToken::Canceled();
    if (!_cts) _cts.emplace();
    return _cts->Token();
}

void SimpleCancellation::Clear() {
    if (_isDisposed) return;
    std::optional<Engine::CancellationTokenSource> old = std::move(_cts);
    _cts.emplace();
    if (old) detail::CancelAndDispose(*old);
}

void SimpleCancellation::Setup(const Engine::Ref<Engine::GameObject>& owner) { SetupWith(detail::OwnerObject(owner)); }

void SimpleCancellation::Setup(const Engine::Ref<Engine::Component>& owner) { SetupWith(detail::OwnerObject(owner)); }

void SimpleCancellation::SetupWith(const Engine::Ref<Engine::GameObject>& owner) {
    detail::SetupWithOwner(*this, _isSetup, _ownerTie, owner);
}

void SimpleCancellation::Dispose() {
    if (_isDisposed) return;
    // Set before the cancel, so a callback that calls Dispose again returns at once and Token no
    // longer makes a source.
    _isDisposed = true;
    std::optional<Engine::CancellationTokenSource> old = std::move(_cts);
    // A moved-from optional still counts as holding a value; reset is what empties it.
    _cts.reset();
    if (old) detail::CancelAndDispose(*old);
}

}  // namespace OrvantaGames::Core
