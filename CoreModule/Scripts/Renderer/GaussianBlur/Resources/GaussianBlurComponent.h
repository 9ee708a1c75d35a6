#pragma once

#include "Engine/Render/VolumeComponent.h"
#include "Engine/Render/VolumeParameter.h"

namespace OrvantaGames::Core::PostProcessing {

// A Gaussian blur of the whole picture (editor menu "Custom/Gaussian Blur"); active when
// blurWidth is above 0. Drawn by the first pass of "Hidden/Custom/PostProcessing/GaussianBlur".
class GaussianBlurComponent final : public Engine::VolumeComponent {
public:
    GaussianBlurComponent();

    Engine::ClampedFloatParameter blurWidth{0.0f, 0.0f, 30.0f};

    bool IsActive() const override { return blurWidth.Value() > 0.0f; }
    bool IsTileCompatible() const override { return false; }
};

}  // namespace OrvantaGames::Core::PostProcessing
