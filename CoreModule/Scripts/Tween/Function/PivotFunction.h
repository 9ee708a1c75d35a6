#pragma once

#include "CoreModule/Scripts/Tween/Function/LayoutRectFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the pivot of a UI layout rectangle; an ignored axis keeps its current value.
class PivotFunction final : public LayoutRectFunction<&Engine::UI::RectTransform::Pivot, &Engine::UI::RectTransform::SetPivot> {
public:
    using LayoutRectFunction::LayoutRectFunction;
};

}  // namespace OrvantaGames::Core::Tween
