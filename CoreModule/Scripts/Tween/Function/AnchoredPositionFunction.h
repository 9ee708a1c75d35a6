#pragma once

#include "CoreModule/Scripts/Tween/Function/LayoutRectFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the anchored position of a UI layout rectangle; an ignored axis keeps its current value.
class AnchoredPositionFunction final : public LayoutRectFunction<&Engine::UI::RectTransform::AnchoredPosition, &Engine::UI::RectTransform::SetAnchoredPosition> {
public:
    using LayoutRectFunction::LayoutRectFunction;
};

}  // namespace OrvantaGames::Core::Tween
