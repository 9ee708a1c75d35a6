/*
 * Puts a cancellation source behind one shared state object, so copies of the handle and the
 * Disposables made from it all act on the same source and the same disposed flag.
 */
#include "Engine/Rx/CancellationDisposable.h"

#include <utility>

namespace Engine::Rx {

namespace detail {

class CancellationDisposableState final : public IDisposable {
public:
    // _token is taken from the member _source, because the parameter has already been moved from;
    // this needs _source to stay declared before _token.
    explicit CancellationDisposableState(CancellationTokenSource source)
        : _source(std::move(source)), _token(_source.Token()) {}

    void Dispose() override {
        if (_disposed) return;
        // Set before Cancel, so a callback that disposes again returns at once.
        _disposed = true;
        _source.Cancel();
    }
    const CancellationToken& Token() const noexcept { return _token; }
    bool IsDisposed() const noexcept { return _disposed; }

private:
    CancellationTokenSource _source;
    CancellationToken _token;
    bool _disposed = false;
};

}  // namespace detail

CancellationDisposable::CancellationDisposable() : CancellationDisposable(CancellationTokenSource()) {}

CancellationDisposable::CancellationDisposable(CancellationTokenSource source)
    : _state(std::make_shared<detail::CancellationDisposableState>(std::move(source))) {}

CancellationToken CancellationDisposable::Token() const { return _state->Token(); }
void CancellationDisposable::Dispose() const { _state->Dispose(); }
bool CancellationDisposable::IsDisposed() const noexcept { return _state->IsDisposed(); }
Disposable CancellationDisposable::AsDisposable() const { return Disposable(_state); }

}  // namespace Engine::Rx
