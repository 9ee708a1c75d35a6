#pragma once

#include "Engine/Render/VolumeComponent.h"
#include "Engine/Render/VolumeParameter.h"

namespace OrvantaGames::Core::PostProcessing {

// A swirl around the picture's centre, in rings (editor menu "Custom/Swirl Distortion");
// active when blendRate is above 0 and distortionPower is not 0. Drawn by
// "Hidden/Custom/PostProcessing/Swirl Distortion".
class SwirlDistortionComponent final : public Engine::VolumeComponent {
public:
    SwirlDistortionComponent();

    // Degrees.
    Engine::ClampedFloatParameter baseRotation{0.0f, -360.0f, 360.0f};
    Engine::ClampedFloatParameter baseScale{1.0f, 1.0f, 5.0f};
    Engine::ClampedFloatParameter distortionPower{0.0f, -2.0f, 2.0f};
    Engine::ClampedFloatParameter blendRate{0.0f, 0.0f, 1.0f};
    Engine::ClampedIntParameter splitCount{16, 2, 16};

    bool IsActive() const override { return blendRate.Value() > 0.0f && distortionPower.Value() != 0.0f; }
    bool IsTileCompatible() const override { return false; }
};

}  // namespace OrvantaGames::Core::PostProcessing
