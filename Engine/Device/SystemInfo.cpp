#include "Engine/Device/SystemInfo.h"

#include "Engine/Device/DeviceState.h"

namespace Engine {

int32_t SystemInfo::SystemMemorySize() { return detail::DeviceState::Current().profile.systemMemorySize; }

std::string SystemInfo::DeviceModel() { return detail::DeviceState::Current().profile.deviceModel; }

}  // namespace Engine
