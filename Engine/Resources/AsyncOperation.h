#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Core/Disposable.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {

namespace detail {
// The shared state of one operation; the engine module that started it finishes it.
struct AsyncOperationState {
    bool done = false;
    float progress = 0.0f;
    Ref<Object> asset;  // the result of a resource request
    Event<> completed;

    // Marks the operation done and runs its completion callbacks, in registration order.
    // A callback that throws is reported on the exception channel; the others still run.
    void Finish();
};
}  // namespace detail

// An engine operation that finishes at a frame point (the EarlyUpdate after it was
// started), never inside the call that starts it: a resource request, a scene load or
// unload, the release of unused assets. The value is a handle: copies share one operation.
// A default-made handle refers to no operation ("none"): it is done and never calls back.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<detail::AsyncOperationState> state) : _state(std::move(state)) {}

    // Refers to an operation.
    explicit operator bool() const noexcept { return static_cast<bool>(_state); }
    bool IsDone() const noexcept { return !_state || _state->done; }
    // 0 until the operation is done, then 1.
    float Progress() const noexcept { return _state ? _state->progress : 1.0f; }

    // Runs callback when the operation finishes, at the frame point where it finishes, after
    // the callbacks registered before it. On an operation already done (or none) it runs at
    // once, inside this call. Disposing the result before then cancels the callback.
    Disposable OnCompleted(std::function<void()> callback) const;

protected:
    std::shared_ptr<detail::AsyncOperationState> _state;
};

// A resource load by Resources::LoadAsync: when done, Asset() is the loaded asset, or none
// when nothing of the asked type is stored at the path.
class ResourceRequest : public AsyncOperation {
public:
    ResourceRequest() = default;
    explicit ResourceRequest(std::shared_ptr<detail::AsyncOperationState> state) : AsyncOperation(std::move(state)) {}

    // None until the request is done.
    Ref<Object> Asset() const { return _state ? _state->asset : Ref<Object>(); }
    template <class T>
    Ref<T> AssetAs() const;
};

template <class T>
Ref<T> ResourceRequest::AssetAs() const {
    Object* asset = Asset().Get();
    if (!asset) return Ref<T>();
    if constexpr (std::is_same_v<T, Object>) return Ref<T>(asset);
    else return Ref<T>(dynamic_cast<T*>(asset));
}

}  // namespace Engine
