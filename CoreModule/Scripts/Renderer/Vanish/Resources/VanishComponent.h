#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/VolumeComponent.h"
#include "Engine/Render/VolumeParameter.h"

namespace OrvantaGames::Core::PostProcessing {

// A zoom into the picture that fades towards a colour (editor menu "Custom/Vanish");
// active when scaleRate is above 1. Drawn by "Hidden/Custom/PostProcessing/Vanish".
class VanishComponent final : public Engine::VolumeComponent {
public:
    VanishComponent();

    Engine::ClampedFloatParameter scaleRate{1.0f, 1.0f, 3.0f};
    Engine::ColorParameter fadeColor{Engine::Color(0.0f, 0.0f, 0.0f, 0.0f)};

    bool IsActive() const override { return scaleRate.Value() > 1.0f; }
    bool IsTileCompatible() const override { return false; }
};

}  // namespace OrvantaGames::Core::PostProcessing
