#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Device/DeviceProfile.h"

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

namespace detail {
class Runtime;
}

struct HostOptions {
    // Folder of ProjectSettings.json, Scenes/ and Resources/.
    std::filesystem::path contentFolder = "Assets";
    // Application data folder (the save store lives here). Empty: a fresh temporary folder,
    // removed when the host ends.
    std::filesystem::path dataFolder;
    // Fixed step: every Step() advances by fixedDeltaTime. Real clock: by the time elapsed.
    bool realClock = false;
    float fixedDeltaTime = 1.0f / 60.0f;
    uint64_t seed = 0;
    // The simulated device; none: the "device" object of <contentFolder>/ProjectSettings.json.
    std::optional<DeviceProfile> device;
    // The device's wall clock at start-up, in unix milliseconds (fixed clock only).
    int64_t wallClockUnixMilliseconds = 1767225600000;  // 2026-01-01T00:00:00Z
};

// Makes and runs one engine: tests and the player both drive frames through it.
// One host exists at a time; destroying it destroys every object (with their callbacks)
// and drops pending waits.
class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* Current() noexcept;

    // One frame with the fixed delta (or the elapsed real time with a real clock).
    void Step();
    // One frame with the given unscaled delta in seconds.
    void Step(float unscaledDelta);
    void RunFrames(int32_t count);
    // Runs frames until predicate holds (tested before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& predicate, int32_t maxFrames = 10000);

    // Input for the next frame (screen pixels from the bottom-left corner).
    // A tap goes down in the next frame and is lifted in the frame after.
    void Tap(Vector2 screenPosition, int32_t fingerId = 0);
    void Touch(int32_t fingerId, Vector2 screenPosition, TouchPhase phase);
    // The back key, pressed in the next frame and released in the frame after.
    void PressBack();
    // A key pressed in the next frame and released in the frame after (the debug keys).
    void PressKey(KeyCode key);
    // A key going down or up in the next frame; it stays so until the next change.
    void SetKey(KeyCode key, bool down);

    // The application going to the background (paused true) or coming back, and losing or
    // regaining the focus: every enabled component of an active object hears it at once,
    // between frames (OnApplicationPause, OnApplicationFocus).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    const HostOptions& Options() const noexcept { return _options; }
    int64_t WallClockUnixMilliseconds() const;
    double RealtimeSinceStartup() const noexcept { return _realtime; }

private:
    HostOptions _options;
    std::unique_ptr<detail::Runtime> _runtime;
    bool _ownsDataFolder = false;
    double _realtime = 0.0;
    int64_t _startWallClock = 0;
    int64_t _lastSteadyNanoseconds = 0;
    int64_t _startSteadyNanoseconds = 0;
};

}  // namespace Engine
