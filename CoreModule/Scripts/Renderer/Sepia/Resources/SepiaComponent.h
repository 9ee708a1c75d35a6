#pragma once

#include "Engine/Render/VolumeComponent.h"
#include "Engine/Render/VolumeParameter.h"

namespace OrvantaGames::Core::PostProcessing {

// A sepia tint (editor menu "Custom/Sepia"); active when strength is above 0. Drawn by
// "Hidden/Custom/PostProcessing/Sepia".
class SepiaComponent final : public Engine::VolumeComponent {
public:
    SepiaComponent();

    Engine::ClampedFloatParameter strength{0.0f, 0.0f, 1.0f};

    bool IsActive() const override { return strength.Value() > 0.0f; }
    bool IsTileCompatible() const override { return false; }
};

}  // namespace OrvantaGames::Core::PostProcessing
