/*
 * Gives the swirl effect its menu path and tooltips, then registers its five parameters.
 */
#include "CoreModule/Scripts/Renderer/SwirlDistortion/Resources/SwirlDistortionComponent.h"

namespace OrvantaGames::Core::PostProcessing {

SwirlDistortionComponent::SwirlDistortionComponent() {
    SetMenuPath("Custom/Swirl Distortion");
    baseRotation.SetTooltip("基礎回転値");
    baseScale.SetTooltip("拡大率");
    distortionPower.SetTooltip("歪み強度");
    blendRate.SetTooltip("ブレンド割合");
    // The shader floors to rings: with 4 splits, 2r = 0.6 gives floor(2.4) / 4 = 0.5.
    splitCount.SetTooltip("分解能");
    AddParameters({&baseRotation, &baseScale, &distortionPower, &blendRate, &splitCount});
}

}  // namespace OrvantaGames::Core::PostProcessing
