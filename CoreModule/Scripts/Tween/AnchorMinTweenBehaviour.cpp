/*
 * Builds the lower-anchor function from the object's layout rectangle and lists the two ignore
 * flags as fields beside the inherited ones.
 */
#include "CoreModule/Scripts/Tween/AnchorMinTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::AnchorMinTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void AnchorMinTweenBehaviour::DescribeFields(Engine::FieldTable<AnchorMinTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector2, AnchorMinFunction>>();
    t.Field("_ignoreX", &AnchorMinTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &AnchorMinTweenBehaviour::_ignoreY);
}

std::unique_ptr<AnchorMinFunction> AnchorMinTweenBehaviour::CreateFunction(Engine::Vector2 start, Engine::Vector2 end) {
    auto rect = GetComponent<Engine::UI::RectTransform>();
    // Null tells the caller that the object has no layout rectangle to tween.
    if (!rect) return nullptr;
    auto function = std::make_unique<AnchorMinFunction>(rect, start, end);
    // The setters of this behaviour write its own fields only, so a function already made keeps
    // its flags.
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
