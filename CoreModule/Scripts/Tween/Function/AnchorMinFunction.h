#pragma once

#include "CoreModule/Scripts/Tween/Function/LayoutRectFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the lower anchor of a UI layout rectangle; an ignored axis keeps its current value.
class AnchorMinFunction final : public LayoutRectFunction<&Engine::UI::RectTransform::AnchorMin, &Engine::UI::RectTransform::SetAnchorMin> {
public:
    using LayoutRectFunction::LayoutRectFunction;
};

}  // namespace OrvantaGames::Core::Tween
