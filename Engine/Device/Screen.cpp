#include "Engine/Device/Screen.h"

#include "Engine/Core/Exception.h"
#include "Engine/Device/DeviceState.h"

namespace Engine {

namespace {
detail::DeviceState& State() { return detail::DeviceState::Current(); }
}  // namespace

int32_t Screen::Width() {
    auto& s = State();
    return s.renderSize ? s.renderSize->width : s.profile.width;
}

int32_t Screen::Height() {
    auto& s = State();
    return s.renderSize ? s.renderSize->height : s.profile.height;
}

float Screen::Dpi() { return State().profile.dpi; }

Resolution Screen::CurrentResolution() {
    const auto& p = State().profile;
    return {p.width, p.height, p.refreshRate};
}

Rect Screen::SafeArea() {
    const auto& p = State().profile;
    const float w = static_cast<float>(Width());
    const float h = static_cast<float>(Height());
    if (p.safeArea.width <= 0.0f || p.safeArea.height <= 0.0f || p.width <= 0 || p.height <= 0) {
        return Rect(0.0f, 0.0f, w, h);
    }
    const float sx = w / static_cast<float>(p.width);
    const float sy = h / static_cast<float>(p.height);
    return Rect(p.safeArea.x * sx, p.safeArea.y * sy, p.safeArea.width * sx, p.safeArea.height * sy);
}

ScreenOrientation Screen::Orientation() { return State().profile.orientation; }

DeviceOrientation Screen::DeviceOrientation() { return State().profile.deviceOrientation; }

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("A resolution needs a positive width and height.");
    auto& s = State();
    s.renderSize = Resolution{width, height, s.profile.refreshRate};
    s.fullScreen = fullScreen;
}

bool Screen::FullScreen() { return State().fullScreen; }

int32_t Screen::SleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int32_t value) { State().sleepTimeout = value; }

}  // namespace Engine
