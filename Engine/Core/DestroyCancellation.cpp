#include "Engine/Core/DestroyCancellation.h"

#include <memory>
#include <unordered_map>

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

// One source per object that asked for its token, dropped when the object goes.
struct DestroySources final : detail::RuntimeService {
    std::shared_ptr<std::unordered_map<int32_t, CancellationTokenSource>> sources =
        std::make_shared<std::unordered_map<int32_t, CancellationTokenSource>>();
};

CancellationToken TokenOf(Object* object) {
    if (!object) return CancellationToken::Canceled();
    auto& state = detail::Runtime::Current().Service<DestroySources>();
    const int32_t id = object->GetInstanceID();
    auto it = state.sources->find(id);
    if (it != state.sources->end()) return it->second.Token();
    CancellationTokenSource source;
    state.sources->emplace(id, source);
    std::weak_ptr<std::unordered_map<int32_t, CancellationTokenSource>> weak = state.sources;
    // The subscription lives in the object's own event and goes with it.
    (void)object->Destroyed().Subscribe([weak, id, source]() mutable {
        if (auto map = weak.lock()) map->erase(id);
        source.Cancel();
    });
    return source.Token();
}

}  // namespace

CancellationToken GetCancellationTokenOnDestroy(const Ref<Component>& component) { return TokenOf(component.Get()); }

CancellationToken GetCancellationTokenOnDestroy(const Ref<GameObject>& gameObject) {
    return TokenOf(gameObject.Get());
}

}  // namespace Engine
