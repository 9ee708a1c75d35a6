#pragma once

#include <optional>

#include "Engine/Core/Runtime.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Device/Screen.h"
#include "Engine/Scene/ProjectSettings.h"

namespace Engine::detail {

// The device of one running engine: its profile and what the application asked of the screen.
struct DeviceState : RuntimeService {
    DeviceState();

    DeviceProfile profile;
    std::optional<Resolution> renderSize;  // none: the native size
    bool fullScreen = true;
    int32_t sleepTimeout = Screen::SystemSetting;

    static DeviceState& Current() { return Runtime::Current().Service<DeviceState>(); }
};

// The profile of a ProjectSettings.json text: model, size and dpi from base (what the
// project settings read), the other members from its "device" object (see Device::Profile).
// Throws FormatException when the text does not parse or a member has the wrong kind of value.
DeviceProfile ParseDeviceProfile(const std::string& settingsJson, const DeviceProfileSettings& base);

}  // namespace Engine::detail
