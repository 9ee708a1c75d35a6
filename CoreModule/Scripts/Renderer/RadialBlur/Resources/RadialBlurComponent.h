#pragma once

#include "Engine/Render/VolumeComponent.h"
#include "Engine/Render/VolumeParameter.h"

namespace OrvantaGames::Core::PostProcessing {

// A blur along the lines from a gaze point (editor menu "Custom/Radial Blur"); active when
// blurWidth is above 0. Drawn by the shader "Hidden/Custom/PostProcessing/RadialBlur".
class RadialBlurComponent final : public Engine::VolumeComponent {
public:
    RadialBlurComponent();

    Engine::NoInterpClampedFloatParameter gazePositionX{0.5f, 0.0f, 1.0f};
    Engine::NoInterpClampedFloatParameter gazePositionY{0.5f, 0.0f, 1.0f};
    Engine::ClampedFloatParameter blurStrength{0.0f, 0.0f, 1.0f};
    Engine::ClampedFloatParameter blurWidth{0.0f, 0.0f, 1.0f};
    Engine::ClampedFloatParameter blurOffset{0.0f, -0.25f, 0.25f};

    bool IsActive() const override { return blurWidth.Value() > 0.0f; }
    bool IsTileCompatible() const override { return false; }
};

}  // namespace OrvantaGames::Core::PostProcessing
