/*
 * Recycles command buffers through a free list held by the current Runtime's service, so Get
 * allocates only when that list is empty.
 */
#include "Engine/Render/CommandBufferPool.h"

#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
class CommandBufferPoolService final : public detail::RuntimeService {
public:
    std::vector<std::shared_ptr<CommandBuffer>> free;
};
}  // namespace

std::shared_ptr<CommandBuffer> CommandBufferPool::Get(std::string name) {
    auto& pool = detail::Runtime::Current().Service<CommandBufferPoolService>().free;
    std::shared_ptr<CommandBuffer> buffer;
    if (pool.empty()) {
        buffer = std::make_shared<CommandBuffer>();
    } else {
        // Moved out before the pop, so the list keeps no share in a buffer that is in use.
        buffer = std::move(pool.back());
        pool.pop_back();
    }
    buffer->SetName(std::move(name));
    return buffer;
}

void CommandBufferPool::Release(const std::shared_ptr<CommandBuffer>& buffer) {
    if (!buffer) return;
    // Cleared here, so Get only has to set the name.
    buffer->Clear();
    detail::Runtime::Current().Service<CommandBufferPoolService>().free.push_back(buffer);
}

}  // namespace Engine
