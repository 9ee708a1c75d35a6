/*
 * Registers the pivot tween, adds its two axis flags to the fields of the tween base, and builds a
 * PivotFunction for the object's RectTransform from the start and end values.
 */
#include "CoreModule/Scripts/Tween/PivotTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::PivotTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void PivotTweenBehaviour::DescribeFields(Engine::FieldTable<PivotTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector2, PivotFunction>>();
    t.Field("_ignoreX", &PivotTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &PivotTweenBehaviour::_ignoreY);
}

std::unique_ptr<PivotFunction> PivotTweenBehaviour::CreateFunction(Engine::Vector2 start, Engine::Vector2 end) {
    auto rect = GetComponent<Engine::UI::RectTransform>();
    // An object without a RectTransform yields no function at all, so the caller must be ready for
    // null.
    if (!rect) return nullptr;
    auto function = std::make_unique<PivotFunction>(rect, start, end);
    // Both flags are set before the function is handed out, so its first write already follows
    // them.
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
