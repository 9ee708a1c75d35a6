/*
 * Sets the blur's menu path and tooltip, and registers its width by address with the volume base.
 */
#include "CoreModule/Scripts/Renderer/GaussianBlur/Resources/GaussianBlurComponent.h"

namespace OrvantaGames::Core::PostProcessing {

GaussianBlurComponent::GaussianBlurComponent() {
    SetMenuPath("Custom/Gaussian Blur");
    blurWidth.SetTooltip("ブラー強度");
    AddParameters({&blurWidth});
}

}  // namespace OrvantaGames::Core::PostProcessing
