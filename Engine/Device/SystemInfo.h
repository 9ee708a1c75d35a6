#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Facts about the running engine's device (Engine/Device/DeviceProfile.h).
class SystemInfo {
public:
    // Megabytes of system memory.
    static int32_t SystemMemorySize();
    static std::string DeviceModel();
};

}  // namespace Engine
