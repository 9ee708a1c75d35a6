/*
 * Registers the size delta tween, adds its two axis flags to the fields of the tween base, and
 * builds a SizeDeltaFunction for the object's RectTransform from the start and end values.
 */
#include "CoreModule/Scripts/Tween/SizeDeltaTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::SizeDeltaTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void SizeDeltaTweenBehaviour::DescribeFields(Engine::FieldTable<SizeDeltaTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Vector2, SizeDeltaFunction>>();
    t.Field("_ignoreX", &SizeDeltaTweenBehaviour::_ignoreX);
    t.Field("_ignoreY", &SizeDeltaTweenBehaviour::_ignoreY);
}

std::unique_ptr<SizeDeltaFunction> SizeDeltaTweenBehaviour::CreateFunction(Engine::Vector2 start, Engine::Vector2 end) {
    auto rect = GetComponent<Engine::UI::RectTransform>();
    // The size delta belongs to a RectTransform; on an object without one the caller gets null
    // instead of a function.
    if (!rect) return nullptr;
    auto function = std::make_unique<SizeDeltaFunction>(rect, start, end);
    function->SetIgnoreX(_ignoreX);
    function->SetIgnoreY(_ignoreY);
    return function;
}

}  // namespace OrvantaGames::Core::Tween
