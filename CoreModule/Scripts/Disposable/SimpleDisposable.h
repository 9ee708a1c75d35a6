#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"

namespace OrvantaGames::Core {

class SimpleCancellation;

// The disposal scope of one owner's subscriptions for one set-up pass.
//
// Items are disposed oldest first. Each set-up pass calls Setup, which clears what the
// previous pass left and, on the first call only, ties the scope to the destruction of its
// owner's scene object. Once disposed a scope stays disposed: Add disposes its argument at
// once, Clear and Setup do nothing and tokens handed out are already cancelled.
//
// When an item's disposal fails, Clear and Dispose still dispose every remaining item, then
// rethrow the first failure; further failures go to the engine's exception channel.
// An item whose disposal adds to this scope: during Clear the new item is disposed by the
// same drain; during Dispose it is disposed at once by Add.
//
// Destroying a scope that was not disposed disposes it (failures go to the exception channel).
// Main thread only; no lock.
class SimpleDisposable final : public Engine::IDisposable {
public:
    SimpleDisposable();
    // The capacity is a sizing hint; the scope starts empty.
    explicit SimpleDisposable(std::size_t capacity);
    explicit SimpleDisposable(std::vector<Engine::Disposable> items);
    SimpleDisposable(std::initializer_list<Engine::Disposable> items);
    ~SimpleDisposable() override;
    SimpleDisposable(const SimpleDisposable&) = delete;
    SimpleDisposable& operator=(const SimpleDisposable&) = delete;

    bool IsDisposed() const noexcept { return _isDisposed; }

    // Not disposed: appends the item. Disposed: disposes the item at once and keeps nothing.
    // An empty item is ignored.
    void Add(Engine::Disposable item);

    // Disposes and removes every item, oldest first; the scope stays usable and the next
    // GetOrCreateToken makes a fresh holder. Nothing once disposed.
    void Clear();

    // Starts a new set-up pass. Disposed: nothing. Owner missing or destroyed: the scope is
    // disposed at once, so that nothing is tied to an owner that can never fire. Otherwise
    // the scope is cleared and, on the first call only, its Dispose is tied to the
    // destruction of the owner (a scene object, or a component's scene object).
    void Setup(const Engine::Ref<Engine::GameObject>& owner);
    void Setup(const Engine::Ref<Engine::Component>& owner);

    // The token of this pass's holder, made on first demand and kept in the scope, so it is
    // cancelled when the scope is cleared or disposed. Disposed: an already-cancelled token.
    Engine::CancellationToken GetOrCreateToken();

    // For good: marks the scope disposed first, then disposes the items oldest first.
    // A second call does nothing.
    void Dispose() override;

private:
    void SetupWith(const Engine::Ref<Engine::GameObject>& owner);
    // Disposes every queued item; gives the first failure, reporting later ones.
    std::exception_ptr Drain();

    std::deque<Engine::Disposable> _disposableQueue;
    bool _isSetup = false;
    std::shared_ptr<SimpleCancellation> _cancellation;
    bool _isDisposed = false;
    Engine::Disposable _ownerTie;
};

}  // namespace OrvantaGames::Core
