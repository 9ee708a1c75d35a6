/*
 * Builds the upper-anchor function from the object's layout rectangle and lists the two ignore
 * flags as fields beside the inherited ones.
 */
#include "CoreModule/Scripts/Tween/AnchorMaxTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::AnchorMaxTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void AnchorMaxTweenBehaviour::DescribeFields(Engine::FieldTable<AnchorMaxTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector2, AnchorMaxFunction>>();
    t.Field("_ignoreX", &AnchorMaxTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &AnchorMaxTweenBehaviour::_ignoreY);
}

std::unique_ptr<AnchorMaxFunction> AnchorMaxTweenBehaviour::CreateFunction(Engine::Vector2 start, Engine::Vector2 end) {
    auto rect = GetComponent<Engine::UI::RectTransform>();
    // Without a layout rectangle there is nothing to tween, so the result is null.
    if (!rect) return nullptr;
    auto function = std::make_unique<AnchorMaxFunction>(rect, start, end);
    // A later SetIgnoreX or SetIgnoreY changes only this behaviour's fields, not a function
    // already made.
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
