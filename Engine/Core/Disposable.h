#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

// Something that releases what it holds when disposed. Disposing twice is harmless
// for every implementation the engine provides.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A shared handle to an IDisposable: what subscriptions and registrations return.
// Copies share the same underlying object; an empty handle disposes nothing.
class Disposable {
public:
    Disposable() = default;
    Disposable(std::nullptr_t) {}
    template <class D, class = std::enable_if_t<std::is_base_of_v<IDisposable, D>>>
    Disposable(std::shared_ptr<D> impl) : _impl(std::move(impl)) {}

    // A disposable that runs action once, on its first Dispose.
    static Disposable Create(std::function<void()> action);
    // A disposable that does nothing.
    static Disposable Empty();

    void Dispose() const {
        if (_impl) _impl->Dispose();
    }
    explicit operator bool() const noexcept { return static_cast<bool>(_impl); }
    IDisposable* Get() const noexcept { return _impl.get(); }
    const std::shared_ptr<IDisposable>& Shared() const noexcept { return _impl; }

    friend bool operator==(const Disposable& a, const Disposable& b) noexcept { return a._impl == b._impl; }

private:
    std::shared_ptr<IDisposable> _impl;
};

namespace detail {
class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (!_action) return;
        auto action = std::move(_action);
        _action = nullptr;
        action();
    }
    bool IsDisposed() const noexcept { return !_action; }

private:
    std::function<void()> _action;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};
}  // namespace detail

inline Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<detail::ActionDisposable>(std::move(action)));
}

inline Disposable Disposable::Empty() {
    static const auto empty = std::make_shared<detail::EmptyDisposable>();
    return Disposable(empty);
}

}  // namespace Engine
