#pragma once

#include <cstdint>

#include "Engine/Device/DeviceProfile.h"
#include "Engine/Math/Rect.h"

namespace Engine {

// A display mode: size in pixels and refresh rate in hertz.
struct Resolution {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The screen of the running engine's device (Engine/Device/DeviceProfile.h).
// Every member needs a running engine.
class Screen {
public:
    // The size the application renders at: the last SetResolution, else the native size.
    static int32_t Width();
    static int32_t Height();
    static float Dpi();
    // The display's native mode; SetResolution does not change it.
    static Resolution CurrentResolution();
    // The profile's safe area scaled to the render size (the whole render area when the
    // profile gives none).
    static Rect SafeArea();
    static ScreenOrientation Orientation();
    // The physical orientation of the device.
    static Engine::DeviceOrientation DeviceOrientation();

    // Asks for a render size; Width and Height report it from the call on. Non-positive
    // sizes are refused with ArgumentOutOfRangeException.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen);
    static bool FullScreen();

    // Values of the sleep timeout besides a number of seconds.
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
    // Seconds of inactivity before the screen dims, or NeverSleep / SystemSetting.
    // Starts at SystemSetting.
    static int32_t SleepTimeout();
    static void SetSleepTimeout(int32_t value);
};

}  // namespace Engine
