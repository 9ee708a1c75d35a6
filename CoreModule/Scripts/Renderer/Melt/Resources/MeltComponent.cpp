/*
 * Sets the melt effect's menu path and tooltips, then registers its four parameters by address, in
 * declaration order, with the volume base.
 */
#include "CoreModule/Scripts/Renderer/Melt/Resources/MeltComponent.h"

namespace OrvantaGames::Core::PostProcessing {

MeltComponent::MeltComponent() {
    SetMenuPath("Custom/Melt");
    angles.SetTooltip("回転角");
    scaleRate.SetTooltip("拡縮率");
    intensity.SetTooltip("強度");
    sampleCount.SetTooltip("サンプル数");
    AddParameters({&angles, &scaleRate, &intensity, &sampleCount});
}

}  // namespace OrvantaGames::Core::PostProcessing
