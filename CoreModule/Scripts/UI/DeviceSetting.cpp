#include "CoreModule/Scripts/UI/DeviceSetting.h"

#include "Engine/Device/Screen.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::DeviceSetting)

namespace OrvantaGames::Core {

float DeviceSetting::MatchWidthOrHeight() const {
    const float screenAspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    return screenAspect > width / height ? 1.0f : 0.0f;
}

float DeviceSetting::ScreenRatio() const {
    const float byWidth = width / static_cast<float>(Engine::Screen::Width());
    const float byHeight = height / static_cast<float>(Engine::Screen::Height());
    return byWidth + (byHeight - byWidth) * MatchWidthOrHeight();
}

}  // namespace OrvantaGames::Core
