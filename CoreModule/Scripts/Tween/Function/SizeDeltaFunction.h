#pragma once

#include "CoreModule/Scripts/Tween/Function/LayoutRectFunction.h"

namespace OrvantaGames::Core::Tween {

// Writes the size delta of a UI layout rectangle; an ignored axis keeps its current value.
class SizeDeltaFunction final : public LayoutRectFunction<&Engine::UI::RectTransform::SizeDelta, &Engine::UI::RectTransform::SetSizeDelta> {
public:
    using LayoutRectFunction::LayoutRectFunction;
};

}  // namespace OrvantaGames::Core::Tween
