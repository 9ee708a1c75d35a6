/*
 * Gives the zoom-and-fade effect its menu path and tooltips, then registers both parameters.
 */
#include "CoreModule/Scripts/Renderer/Vanish/Resources/VanishComponent.h"

namespace OrvantaGames::Core::PostProcessing {

VanishComponent::VanishComponent() {
    SetMenuPath("Custom/Vanish");
    scaleRate.SetTooltip("拡縮率");
    // The colour's alpha scales the fade: alpha 1 at scale 3 gives 1 * (3 - 1) / 2 = 1, fully this
    // colour.
    fadeColor.SetTooltip("フェード時入力カラー");
    AddParameters({&scaleRate, &fadeColor});
}

}  // namespace OrvantaGames::Core::PostProcessing
