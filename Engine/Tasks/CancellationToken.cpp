/*
 * Implements cancellation around one shared state: sources and tokens own it jointly, while
 * registrations, timers and parent callbacks hold it weakly and do nothing once it is gone.
 * Cancelling sets the flag, then drains the callback list from the back, and finally detaches the
 * state from its parents. A linked source is a callback registered on each parent that cancels the
 * child. Callbacks may re-enter this code, so lists are changed before foreign code runs or is
 * destroyed.
 */
#include "Engine/Tasks/CancellationToken.h"

#include <algorithm>
#include <exception>

#include "Engine/Debug/Debug.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace detail {

// canceled and disposed are separate one-way flags: a source disposed after its cancellation has
// both set, and its tokens still report cancellation.
struct CancellationState {
    struct Entry {
        uint64_t id;
        std::function<void()> callback;
    };

    bool canceled = false;
    bool disposed = false;
    // Starts at 1, since 0 is the id of an empty registration.
    uint64_t nextId = 1;
    // Registration order; Cancel takes them from the back.
    std::vector<Entry> callbacks;
    // Registrations on the parents of a linked source.
    std::vector<CancellationTokenRegistration> parentLinks;
    // Bumped to invalidate a running CancelAfter timer.
    uint64_t timerGeneration = 0;
};

namespace {

// The links are moved out first, so nothing that runs while they are disposed can change the list
// being walked.
void Unlink(CancellationState& state) {
    auto links = std::move(state.parentLinks);
    state.parentLinks.clear();
    for (auto& link : links) link.Dispose();
}

// Taken by value so the state survives a callback that drops its last owner. The flag is set
// before any callback runs, so a nested Cancel returns at once and a nested Register runs its
// callback directly.
void CancelState(std::shared_ptr<CancellationState> state) {
    if (state->canceled) return;
    state->canceled = true;
    ++state->timerGeneration;
    std::exception_ptr first;
    // The list is read afresh each round because a callback may dispose other registrations. With
    // A, B and C registered in that order, C runs first; if it disposes A, only B follows.
    while (!state->callbacks.empty()) {
        auto callback = std::move(state->callbacks.back().callback);
        state->callbacks.pop_back();
        try {
            callback();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            } else {
                Debug::LogCurrentException();
            }
        }
    }
    Unlink(*state);
    if (first) std::rethrow_exception(first);
}

}  // namespace

}  // namespace detail

// --- CancellationToken ---

CancellationToken CancellationToken::Canceled() {
    static const auto state = [] {
        auto s = std::make_shared<detail::CancellationState>();
        s->canceled = true;
        return s;
    }();
    return CancellationToken(state);
}

bool CancellationToken::StateCanceled() const noexcept { return _state->canceled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

// Cancellation is checked before disposal, so a token whose source was cancelled and then disposed
// still runs the callback at once.
CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    if (_state->canceled) {
        callback();
        return {};
    }
    if (_state->disposed) return {};
    uint64_t id = _state->nextId++;
    _state->callbacks.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(_state, id);
}

// --- CancellationTokenRegistration ---

void CancellationTokenRegistration::Dispose() {
    auto state = _state.lock();
    _state.reset();
    if (!state) return;
    auto& list = state->callbacks;
    // Registrations are mostly disposed in reverse order, so search from the back.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->id == _id) {
            // Destroying the callback can destroy captured objects that call back into this list,
            // so it is moved out before the erase.
            auto callback = std::move(it->callback);
            // A reverse iterator's base is one element further on; stepping once first makes it
            // point at the matched entry.
            list.erase(std::next(it).base());
            return;  // callback is destroyed here, after the list is consistent again
        }
    }
}

CancellationToken CancellationTokenRegistration::Token() const { return CancellationToken(_state.lock()); }

Disposable CancellationTokenRegistration::AsDisposable() const {
    if (_state.expired()) return Disposable::Empty();
    auto copy = *this;
    return Disposable::Create([copy]() mutable { copy.Dispose(); });
}

// --- CancellationTokenSource ---

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

// Does nothing once the source is cancelled, so with several parents, those after an already
// cancelled one are not registered on. The parent's callback holds the child weakly and so does
// not keep it alive.
void CancellationTokenSource::Link(const CancellationToken& parent) {
    if (_state->canceled) return;
    if (parent.IsCancellationRequested()) {
        detail::CancelState(_state);
        return;
    }
    std::weak_ptr<detail::CancellationState> weak = _state;
    auto registration = parent.Register([weak] {
        auto child = weak.lock();
        if (child && !child->disposed) detail::CancelState(child);
    });
    if (!registration.Token().CanBeCanceled()) return;  // parent None or disposed
    _state->parentLinks.push_back(std::move(registration));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& token) {
    CancellationTokenSource source;
    source.Link(token);
    return source;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first,
                                                                         const CancellationToken& second) {
    CancellationTokenSource source;
    source.Link(first);
    source.Link(second);
    return source;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens) source.Link(token);
    return source;
}

CancellationToken CancellationTokenSource::Token() const {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept { return _state->canceled; }

void CancellationTokenSource::Cancel() {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    detail::CancelState(_state);
}

// Each call takes a new generation, which retires the timer before it. After CancelAfter(5) and
// CancelAfter(2) on a new source the generation is 2, so the first waiter, holding 1, finishes
// without cancelling.
void CancellationTokenSource::CancelAfter(float seconds) {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    if (_state->canceled) return;
    uint64_t generation = ++_state->timerGeneration;
    if (seconds <= 0.0f) {
        detail::CancelState(_state);
        return;
    }
    std::weak_ptr<detail::CancellationState> weak = _state;
    PlayerLoop::AddWaiter(FramePoint::Update, [weak, generation, seconds, elapsed = 0.0]() mutable {
        auto state = weak.lock();
        // Returning true ends the waiter; false keeps it for the next frame.
        if (!state || state->disposed || state->canceled || state->timerGeneration != generation) return true;
        elapsed += Time::DeltaTime();
        if (!detail::DelayElapsed(elapsed, seconds)) return false;
        detail::CancelState(state);
        return true;
    });
}

// Marks the state disposed before anything is released, so code re-entering from here finds it
// closed. The callbacks are destroyed last, after the parents are unlinked, and from a local list,
// so a captured object that disposes its registration meets an empty one. The cancelled flag is
// left as it was.
void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    ++_state->timerGeneration;
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    detail::Unlink(*_state);
    callbacks.clear();
}

}  // namespace Engine
