#pragma once

#include "CoreModule/Scripts/Tween/Function/LayoutRectFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the upper anchor of a UI layout rectangle; an ignored axis keeps its current value.
class AnchorMaxFunction final : public LayoutRectFunction<&Engine::UI::RectTransform::AnchorMax, &Engine::UI::RectTransform::SetAnchorMax> {
public:
    using LayoutRectFunction::LayoutRectFunction;
};

}  // namespace OrvantaGames::Core::Tween
