#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Disposable.h"

namespace Engine::Rx::detail {

// Disposes its target if the target still lives. Subscriptions hand these out so that a
// subscription handle never keeps the chain of observers alive: the chain belongs to the
// stream that feeds it.
class WeakDisposable final : public IDisposable {
public:
    explicit WeakDisposable(std::weak_ptr<IDisposable> target) : _target(std::move(target)) {}
    void Dispose() override {
        auto target = _target.lock();
        _target.reset();
        if (target) target->Dispose();
    }

private:
    std::weak_ptr<IDisposable> _target;
};

template <class D>
Disposable MakeWeakDisposable(const std::shared_ptr<D>& target) {
    return Disposable(std::make_shared<WeakDisposable>(std::weak_ptr<IDisposable>(target)));
}

// Holds one disposable assigned once, possibly after it was disposed: a disposable assigned
// after Dispose is disposed at once.
class SingleAssignmentDisposable final : public IDisposable {
public:
    void Set(Disposable value) {
        if (_disposed) {
            value.Dispose();
            return;
        }
        _value = std::move(value);
    }
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        auto value = std::move(_value);
        _value = Disposable();
        value.Dispose();
    }
    bool IsDisposed() const noexcept { return _disposed; }

private:
    Disposable _value;
    bool _disposed = false;
};

}  // namespace Engine::Rx::detail
