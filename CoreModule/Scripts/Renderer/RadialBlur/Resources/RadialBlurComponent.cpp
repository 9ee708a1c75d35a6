/*
 * Sets up the radial blur's editor entry: its menu path, a tooltip for each of its five
 * parameters, and their registration with the volume component base class.
 */
#include "CoreModule/Scripts/Renderer/RadialBlur/Resources/RadialBlurComponent.h"

namespace OrvantaGames::Core::PostProcessing {

RadialBlurComponent::RadialBlurComponent() {
    SetMenuPath("Custom/Radial Blur");
    gazePositionX.SetTooltip("注視位置 x座標");
    gazePositionY.SetTooltip("注視位置 y座標");
    blurStrength.SetTooltip("ブラー強度");
    blurWidth.SetTooltip("ブラー幅");
    blurOffset.SetTooltip("サンプル位置のオフセット");
    AddParameters({&gazePositionX, &gazePositionY, &blurStrength, &blurWidth, &blurOffset});
}

}  // namespace OrvantaGames::Core::PostProcessing
