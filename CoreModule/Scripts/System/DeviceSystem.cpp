/*
 * Measures the screen once at set-up and derives from it a render ratio of at most 1. Set-up and
 * both setters end in ApplyResolutionRate, which turns the ratio into a pixel size and asks the
 * screen for it. Set-up has to run first, because the original size is 0 x 0 until then.
 * Afterwards Update polls the two orientations and passes changes to their subscribers.
 */
#include "CoreModule/Scripts/System/DeviceSystem.h"

#include <algorithm>

#include "Engine/Device/Screen.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Application.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::DeviceSystem)

namespace OrvantaGames::Core {

namespace {
constexpr int32_t LowMemoryMegabytes = 2000;
constexpr int32_t LowMemoryMaxWidth = 1080;
constexpr float TabletRatio = 0.65f;
}  // namespace

Engine::Task<> DeviceSystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();

    _orientation.SetValue(Engine::Screen::DeviceOrientation());
    _screenOrientation.SetValue(Engine::Screen::Orientation());

    const auto display = Engine::Screen::CurrentResolution();
    // Stored before the first SetResolution below, because every later render size is computed
    // from this one.
    _originalResolution = {display.width, display.height};
    _currentResolution = _originalResolution;

    if (Engine::SystemInfo::SystemMemorySize() <= LowMemoryMegabytes) {
        const int32_t w = _originalResolution.x;
        // A 1440 x 2960 screen gets 1080 / 1440 = 0.75 and renders at 1080 x 2220; a width of 1080
        // or less keeps ratio 1. A width of 0 skips the division.
        const float ratio = w > 0 ? static_cast<float>(std::min(w, LowMemoryMaxWidth)) / static_cast<float>(w) : 1.0f;
        SetScreenResolutionRatio(ratio);
    } else {
        _baseDpi = _deviceSetting->baseDpi;
        const float dpi = Engine::Screen::Dpi();
        // With baseDpi 300, a 400 dpi screen gets 0.75, while a 200 dpi one is held at 1 and not
        // scaled up. A screen that reports no dpi keeps its full size.
        _screenResolutionRatio = dpi > 0.0f ? std::min(static_cast<float>(_baseDpi) / dpi, 1.0f) : 1.0f;
        ApplyResolutionRate();
    }

    Engine::Application::SetTargetFrameRate(_deviceSetting->targetFps);
    return Engine::Task<>::CompletedTask();
}

float DeviceSystem::SafeAreaAspectRatio() const {
    const auto safe = Engine::Screen::SafeArea();
    if (safe.width == 0.0f || safe.height == 0.0f) return 1.0f;
    return safe.width / safe.height;
}

bool DeviceSystem::IsTablet() const {
    const auto safe = Engine::Screen::SafeArea();
    const float shortSide = std::min(safe.width, safe.height);
    const float longSide = std::max(safe.width, safe.height);
    // 1536 x 2048 gives 0.75, a tablet; 1080 x 1920 gives 0.5625, not one. With a zero side the
    // ratio 1 makes the answer true.
    const float ratio = (shortSide == 0.0f || longSide == 0.0f) ? 1.0f : shortSide / longSide;
    return ratio > TabletRatio;
}

float DeviceSystem::DownHeightResolutionRate() const {
    return static_cast<float>(_currentResolution.y) / static_cast<float>(_originalResolution.y);
}

void DeviceSystem::OnBannerHeightChange(float bannerHeight, float actualBannerHeight) {
    _bannerHeight.SetValue(bannerHeight);
    _actualBannerHeight.SetValue(actualBannerHeight);
}

int32_t DeviceSystem::FullWidth() { return Engine::Screen::Width(); }
int32_t DeviceSystem::FullHeight() { return Engine::Screen::Height(); }
int32_t DeviceSystem::SafeWidth() { return static_cast<int32_t>(Engine::Screen::SafeArea().width); }
int32_t DeviceSystem::SafeHeight() { return static_cast<int32_t>(Engine::Screen::SafeArea().height); }

void DeviceSystem::SetScreenResolutionRatio(float ratio) {
    _screenResolutionRatio = std::min(ratio, 1.0f);
    _baseDpi = static_cast<int32_t>(std::max(ratio * Engine::Screen::Dpi(), 0.0f));
    ApplyResolutionRate();
}

void DeviceSystem::SetBaseDpi(int32_t dpi) {
    _baseDpi = dpi;
    const float screenDpi = Engine::Screen::Dpi();
    _screenResolutionRatio = screenDpi > 0.0f ? std::min(static_cast<float>(dpi) / screenDpi, 1.0f) : 1.0f;
    ApplyResolutionRate();
}

void DeviceSystem::ApplyResolutionRate() {
    // Scales the original size, not the current one, so repeated calls do not compound. The cast
    // drops the fraction: 0.75 * 1125 = 843.75 becomes 843.
    const int32_t height = static_cast<int32_t>(_screenResolutionRatio * static_cast<float>(_originalResolution.y));
    const int32_t width = static_cast<int32_t>(_screenResolutionRatio * static_cast<float>(_originalResolution.x));
    _currentResolution = {width, height};
    Engine::Screen::SetResolution(width, height, true);
}

void DeviceSystem::ApplyNativeResolution() {
    Engine::Screen::SetResolution(_originalResolution.x, _originalResolution.y, true);
}

void DeviceSystem::Update() {
    const auto device = Engine::Screen::DeviceOrientation();
    // Compared on each update, so subscribers hear of a turn at the next Update after it.
    if (device != _orientation.Value()) _orientation.SetValue(device);
    const auto screen = Engine::Screen::Orientation();
    if (screen != _screenOrientation.Value()) _screenOrientation.SetValue(screen);
}

}  // namespace OrvantaGames::Core
