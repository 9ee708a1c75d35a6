/*
 * Turns the completion callback of an engine operation into a task, with a cancellation callback
 * competing for the same completion source. Whichever runs first disposes the other.
 */
#include "Engine/Tasks/AsyncOperationTask.h"

#include <memory>

#include "Engine/Tasks/TaskCompletionSource.h"

namespace Engine {

namespace {
template <class T, class SetResult>
Task<T> Await(const AsyncOperation& operation, CancellationToken token, SetResult setResult) {
    if (token.IsCancellationRequested()) return Task<T>::FromCanceled(token);
    TaskCompletionSource<T> source;
    // Shared and empty at first, because the completion callback needs it before the token
    // registration exists.
    auto registration = std::make_shared<CancellationTokenRegistration>();
    auto completion = operation.OnCompleted([source, registration, setResult]() mutable {
        registration->Dispose();
        setResult(source);
    });
    // An operation already done may have completed the source inside OnCompleted; registering then
    // would leave a callback nobody disposes.
    if (!source.Task().IsCompleted()) {
        *registration = token.Register([source, completion, token]() mutable {
            completion.Dispose();
            source.TrySetCanceled(token);
        });
    }
    return source.Task();
}
}  // namespace

Task<> ToTask(const AsyncOperation& operation, CancellationToken token) {
    return Await<void>(operation, token, [](TaskCompletionSource<> s) { s.TrySetResult(); });
}

// The lambda holds its own copy of the request and reads the asset only on completion.
Task<Ref<Object>> ToTask(const ResourceRequest& request, CancellationToken token) {
    return Await<Ref<Object>>(request, token,
                              [request](TaskCompletionSource<Ref<Object>> s) { s.TrySetResult(request.Asset()); });
}

}  // namespace Engine
