/*
 * Stores the dissolve factor that tweens set through SetRate, and describes it to the serializer.
 */
#include "CoreModule/Scripts/Tween/UIEffects/UIDissolve.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::UIEffects::UIDissolve)

namespace OrvantaGames::Core::Tween::UIEffects {

void UIDissolve::DescribeFields(Engine::FieldTable<UIDissolve>& t) { t.Field("_effectFactor", &UIDissolve::_effectFactor); }

// Out-of-range rates stick at the ends: 1.2 is stored as 1, -0.1 as 0.
void UIDissolve::SetEffectFactor(float value) { _effectFactor = Engine::Mathf::Clamp01(value); }

}  // namespace OrvantaGames::Core::Tween::UIEffects
