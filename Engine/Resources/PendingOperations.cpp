/*
 * Holds queued work in a per-runtime service and drains it in one EarlyUpdate system, added by the
 * first QueueOperation call. The caller gets the shared state back before its work has run.
 */
#include "Engine/Resources/PendingOperations.h"

#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Debug/Debug.h"

namespace Engine::detail {

namespace {
struct PendingOperations : RuntimeService {
    struct Item {
        std::shared_ptr<AsyncOperationState> state;
        std::function<void(AsyncOperationState&)> work;
    };
    std::vector<Item> items;
    Disposable system;

    void RunPending() {
        // The whole list is taken out first, because work or a completion callback may queue more,
        // which would change items while the loop walks it.
        auto batch = std::move(items);
        items.clear();
        for (auto& item : batch) {
            try {
                item.work(*item.state);
            } catch (...) {
                Debug::LogCurrentException();
            }
            item.state->Finish();
        }
    }
};
}  // namespace

std::shared_ptr<AsyncOperationState> QueueOperation(std::function<void(AsyncOperationState&)> work) {
    auto& runtime = Runtime::Current();
    auto& pending = runtime.Service<PendingOperations>();
    if (!pending.system) {
        pending.system = runtime.AddSystem(SystemPhase::EarlyUpdate, [&pending] { pending.RunPending(); });
    }
    auto state = std::make_shared<AsyncOperationState>();
    pending.items.push_back({state, std::move(work)});
    return state;
}

}  // namespace Engine::detail
