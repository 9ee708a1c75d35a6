/*
 * Gives the sepia effect its menu path and registers its one parameter, with a tooltip.
 */
#include "CoreModule/Scripts/Renderer/Sepia/Resources/SepiaComponent.h"

namespace OrvantaGames::Core::PostProcessing {

SepiaComponent::SepiaComponent() {
    SetMenuPath("Custom/Sepia");
    strength.SetTooltip("強度");
    AddParameters({&strength});
}

}  // namespace OrvantaGames::Core::PostProcessing
