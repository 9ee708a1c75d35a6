#include "CoreModule/Scripts/Tween/MaterialPropertyTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::MaterialPropertyTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void MaterialPropertyTweenBehaviour::DescribeFields(Engine::FieldTable<MaterialPropertyTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<float, MaterialPropertyFunction>>();
    t.Field("_propertyName", &MaterialPropertyTweenBehaviour::_propertyName);
}

std::unique_ptr<MaterialPropertyFunction> MaterialPropertyTweenBehaviour::CreateFunction(float start, float end) {
    auto graphic = GetComponent<Engine::UI::Graphic>();
    if (!graphic) return nullptr;
    // A graphic without an assigned material draws with the shared default; it gets its own
    // instance of that one, so no other graphic changes with it.
    if (!graphic->GetMaterial()) graphic->SetMaterial(graphic->MaterialForRendering());
    auto material = graphic->GetMaterialInstance();
    if (!material) return nullptr;
    return std::make_unique<MaterialPropertyFunction>(material, _propertyName, start, end);
}

}  // namespace OrvantaGames::Core::Tween
