#pragma once

#include <memory>
#include <string>

#include "Engine/Render/CommandBuffer.h"

namespace Engine {

// Reusable command buffers of the running engine.
class CommandBufferPool {
public:
    // An empty buffer with the given name.
    static std::shared_ptr<CommandBuffer> Get(std::string name = "");
    // Clears the buffer and keeps it for a later Get; the caller must not use it afterwards.
    static void Release(const std::shared_ptr<CommandBuffer>& buffer);
};

}  // namespace Engine
