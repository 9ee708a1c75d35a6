/*
 * Ends an operation once and runs its completion callbacks, either from the event or at once when
 * it is already done.
 */
#include "Engine/Resources/AsyncOperation.h"

#include "Engine/Debug/Debug.h"

namespace Engine {

void detail::AsyncOperationState::Finish() {
    if (done) return;
    // Set before the callbacks run, so one registered from inside another runs at once.
    done = true;
    progress = 1.0f;
    completed.Invoke();
    completed.Clear();
}

Disposable AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (!callback) return Disposable::Empty();
    if (IsDone()) {
        callback();
        return Disposable::Empty();
    }
    return _state->completed.Subscribe([callback = std::move(callback)] {
        try {
            callback();
        } catch (...) {
            Debug::LogCurrentException();
        }
    });
}

}  // namespace Engine
