#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Math/Rect.h"

namespace Engine {

// How the application's picture is turned on the display.
enum class ScreenOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// How the device is held, as its sensors report it.
enum class DeviceOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// The simulated device the engine runs on: its display and its memory.
struct DeviceProfile {
    // The display's native size in pixels, as the application sees it in its orientation.
    int32_t width = 1080;
    int32_t height = 1920;
    int32_t refreshRate = 60;
    // Pixels per inch; 0 when the device does not report it.
    float dpi = 440.0f;
    // The area free of notches and rounded corners, in native pixels from the bottom-left.
    // A zero size means the whole screen.
    Rect safeArea{};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;
    // System memory in megabytes.
    int32_t systemMemorySize = 4096;
    std::string deviceModel = "Phone";
};

namespace Device {

// The profile of the running engine. Until SetProfile is called it comes from the "device"
// object of <content folder>/ProjectSettings.json (Engine/Scene/ProjectSettings.h):
//     "device": {"model": "Phone", "width": 1080, "height": 1920, "dpi": 440,
//                "refreshRate": 60, "systemMemorySize": 4096,
//                "safeArea": {"x": 0, "y": 0, "width": 0, "height": 0},
//                "orientation": "Portrait", "deviceOrientation": "Portrait"}
// Members left out keep the defaults above, except the two orientations, which follow the
// size (landscape when wider than high). A malformed settings file throws FormatException
// at the first use of the device.
const DeviceProfile& Profile();

// Replaces the profile of the running engine. The render resolution goes back to the
// new display's native size and the full-screen flag to true.
void SetProfile(const DeviceProfile& profile);

// Turns the device without touching anything else (the host's rotation of the phone).
void SetOrientation(ScreenOrientation screen, DeviceOrientation device);

}  // namespace Device
}  // namespace Engine

ENGINE_ENUM_TRAITS(Engine::ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                   AutoRotation)
ENGINE_ENUM_TRAITS(Engine::DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                   FaceUp, FaceDown)
