/*
 * Clamps a group's alpha when set, so 1.5 becomes 1.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Math/Mathf.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float value) { _alpha = Mathf::Clamp01(value); }

}  // namespace Engine::UI
