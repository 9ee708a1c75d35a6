/*
 * Compares the live screen size with the reference size to choose the axis the canvas matches and
 * the scale along it.
 */
#include "CoreModule/Scripts/UI/DeviceSetting.h"

#include "Engine/Device/Screen.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::DeviceSetting)

namespace OrvantaGames::Core {

namespace {
// A screen or reference without area (a 0 x 0 screen before the first layout) gives no ratio.
bool HasArea(float w, float h) { return w != 0.0f && h != 0.0f; }
}  // namespace

float DeviceSetting::MatchWidthOrHeight() const {
    const auto screenWidth = static_cast<float>(Engine::Screen::Width());
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    if (!HasArea(screenWidth, screenHeight) || !HasArea(width, height)) return 0.0f;
    // With the default 1334 x 750 (about 1.78), a 2436 x 1125 screen (about 2.17) gives 1; equal
    // ratios give 0.
    return screenWidth / screenHeight > width / height ? 1.0f : 0.0f;
}

float DeviceSetting::ScreenRatio() const {
    const auto screenWidth = static_cast<float>(Engine::Screen::Width());
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    if (!HasArea(screenWidth, screenHeight)) return 1.0f;
    const float byWidth = width / screenWidth;
    const float byHeight = height / screenHeight;
    // The match factor is 0 or 1, so this picks one ratio: on 2436 x 1125 it is 750 / 1125, about
    // 0.67.
    return byWidth + (byHeight - byWidth) * MatchWidthOrHeight();
}

}  // namespace OrvantaGames::Core
