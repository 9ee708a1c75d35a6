#pragma once

#include "Engine/Render/VolumeComponent.h"
#include "Engine/Render/VolumeParameter.h"

namespace OrvantaGames::Core::PostProcessing {

// Turned and shrunk copies of the picture melted over it (editor menu "Custom/Melt");
// active when intensity is above 0. Drawn by "Hidden/Custom/PostProcessing/Melt".
class MeltComponent final : public Engine::VolumeComponent {
public:
    MeltComponent();

    // Degrees.
    Engine::ClampedFloatParameter angles{0.0f, -720.0f, 720.0f};
    Engine::ClampedFloatParameter scaleRate{1.0f, 1.0f, 10.0f};
    Engine::ClampedFloatParameter intensity{0.0f, 0.0f, 1.0f};
    Engine::ClampedIntParameter sampleCount{1, 1, 10};

    bool IsActive() const override { return intensity.Value() > 0.0f; }
    bool IsTileCompatible() const override { return false; }
};

}  // namespace OrvantaGames::Core::PostProcessing
