/*
 * Stores the light band's position that tweens set through SetRate, and describes it to the
 * serializer.
 */
#include "CoreModule/Scripts/Tween/UIEffects/UIShine.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::UIEffects::UIShine)

namespace OrvantaGames::Core::Tween::UIEffects {

void UIShine::DescribeFields(Engine::FieldTable<UIShine>& t) { t.Field("_location", &UIShine::_location); }

// Overshooting rates stop at the ends: 1.3 becomes 1, -0.2 becomes 0.
void UIShine::SetLocation(float value) { _location = Engine::Mathf::Clamp01(value); }

}  // namespace OrvantaGames::Core::Tween::UIEffects
