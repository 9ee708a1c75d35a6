#pragma once

#include <cstdint>

namespace Engine {

// The device's wall clock. With a fixed host clock it starts at the host's configured
// instant and advances with the engine's real time since start-up, so runs replay exactly.
class SystemClock {
public:
    static int64_t UnixMilliseconds();
};

}  // namespace Engine
