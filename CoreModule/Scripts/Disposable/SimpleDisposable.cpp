/*
 * Keeps a queue of disposables and empties it from the front, either for reuse (Clear) or for good
 * (Dispose). Both go through Drain, which collects the first failure so that their own state is
 * settled before it is rethrown. The token holder is an ordinary queue item, with a second
 * reference kept for reuse within a pass.
 */
#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"

#include <exception>
#include <utility>

#include "CoreModule/Scripts/Disposable/OwnerTie.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "Engine/Debug/Debug.h"

namespace OrvantaGames::Core {

SimpleDisposable::SimpleDisposable() : SimpleDisposable(std::size_t{4}) {}

SimpleDisposable::SimpleDisposable(std::size_t /*capacity*/) {}

SimpleDisposable::SimpleDisposable(std::vector<Engine::Disposable> items)
    : _disposableQueue(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())) {}

SimpleDisposable::SimpleDisposable(std::initializer_list<Engine::Disposable> items) : _disposableQueue(items) {}

SimpleDisposable::~SimpleDisposable() {
    // The tie's callback holds a plain reference to this scope, so it is removed before anything
    // else is torn down.
    _ownerTie.Dispose();
    try {
        Dispose();
    } catch (...) {
        // A destructor is noexcept by default, so a failure escaping here would terminate the
        // program.
        Engine::Debug::LogCurrentException();
    }
}

void SimpleDisposable::Add(Engine::Disposable item) {
    if (!item) return;
    if (_isDisposed) {
        item.Dispose();
        return;
    }
    _disposableQueue.push_back(std::move(item));
}

std::exception_ptr SimpleDisposable::Drain() {
    std::exception_ptr first;
    while (!_disposableQueue.empty()) {
        Engine::Disposable item = std::move(_disposableQueue.front());
        // The item leaves the queue before it is disposed, so a disposal that calls back into Add
        // or Clear finds a consistent queue.
        _disposableQueue.pop_front();
        // The constructors take items unfiltered, unlike Add, so empty ones can be queued.
        if (!item) continue;
        try {
            item.Dispose();
        } catch (...) {
            if (!first) first = std::current_exception();
            else Engine::Debug::LogCurrentException();
        }
    }
    return first;
}

void SimpleDisposable::Clear() {
    if (_isDisposed) return;
    std::exception_ptr failure = Drain();
    // Dropped even after a failure; otherwise the next GetOrCreateToken would hand out the old,
    // cancelled holder.
    _cancellation.reset();
    if (failure) std::rethrow_exception(failure);
}

void SimpleDisposable::Setup(const Engine::Ref<Engine::GameObject>& owner) { SetupWith(detail::OwnerObject(owner)); }

void SimpleDisposable::Setup(const Engine::Ref<Engine::Component>& owner) { SetupWith(detail::OwnerObject(owner)); }

void SimpleDisposable::SetupWith(const Engine::Ref<Engine::GameObject>& owner) {
    detail::SetupWithOwner(*this, _isSetup, _ownerTie, owner);
}

Engine::CancellationToken SimpleDisposable::GetOrCreateToken() {
    if (_isDisposed) return Engine::CancellationToken::Canceled();
    if (!_cancellation) {
        _cancellation = std::make_shared<SimpleCancellation>();
        // The queue and _cancellation share the holder: the queue disposes it, the member lets
        // later calls in the pass get the same token.
        Add(Engine::Disposable(_cancellation));
    }
    return _cancellation->Token();
}

void SimpleDisposable::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    std::exception_ptr failure = Drain();
    _cancellation.reset();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OrvantaGames::Core
