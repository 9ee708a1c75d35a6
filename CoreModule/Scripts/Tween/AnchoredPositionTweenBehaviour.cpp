/*
 * Binds an anchored-position function to the object's layout rectangle and lists the two ignore
 * flags as fields beside the inherited ones.
 */
#include "CoreModule/Scripts/Tween/AnchoredPositionTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::AnchoredPositionTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void AnchoredPositionTweenBehaviour::DescribeFields(Engine::FieldTable<AnchoredPositionTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector2, AnchoredPositionFunction>>();
    t.Field("_ignoreX", &AnchoredPositionTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &AnchoredPositionTweenBehaviour::_ignoreY);
}

std::unique_ptr<AnchoredPositionFunction> AnchoredPositionTweenBehaviour::CreateFunction(Engine::Vector2 start, Engine::Vector2 end) {
    auto rect = GetComponent<Engine::UI::RectTransform>();
    // An object without a layout rectangle yields null instead of a function with no target.
    if (!rect) return nullptr;
    auto function = std::make_unique<AnchoredPositionFunction>(rect, start, end);
    // Both flags are handed over before the function is returned, so the caller receives it fully
    // configured.
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
