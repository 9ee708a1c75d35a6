/*
 * Keeps the replaceable disposable in a shared state object, to which the handle's methods
 * forward. The Disposable from AsDisposable wraps that same state, so disposing it also disposes
 * the holder.
 */
#include "Engine/Rx/SerialDisposable.h"

#include <utility>

namespace Engine::Rx {

namespace detail {

class SerialState final : public IDisposable {
public:
    void Set(Disposable value) {
        if (_disposed) {
            value.Dispose();
            return;
        }
        // Stored first, so that a disposal calling back into this holder finds the new value in
        // place.
        Disposable previous = std::exchange(_current, std::move(value));
        previous.Dispose();
    }
    void Dispose() override {
        if (_disposed) return;
        // Set before the disposal below, so a nested Dispose returns at once and a nested Set
        // disposes its value.
        _disposed = true;
        std::exchange(_current, Disposable()).Dispose();
    }
    const Disposable& Current() const noexcept { return _current; }
    bool IsDisposed() const noexcept { return _disposed; }

private:
    Disposable _current;
    bool _disposed = false;
};

}  // namespace detail

SerialDisposable::SerialDisposable() : _state(std::make_shared<detail::SerialState>()) {}

Disposable SerialDisposable::GetDisposable() const { return _state->Current(); }
void SerialDisposable::SetDisposable(Disposable value) const { _state->Set(std::move(value)); }
void SerialDisposable::Dispose() const { _state->Dispose(); }
bool SerialDisposable::IsDisposed() const noexcept { return _state->IsDisposed(); }
Disposable SerialDisposable::AsDisposable() const { return Disposable(_state); }

}  // namespace Engine::Rx
