/*
 * Drives one float shader property of a material. The property name is resolved to an id when it
 * is set, so each write from the tween uses only that id, and a material that is gone is skipped.
 */
#include "CoreModule/Scripts/Tween/Function/MaterialPropertyFunction.h"

#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::Tween {

MaterialPropertyFunction::MaterialPropertyFunction(Engine::Ref<Engine::Material> target, const std::string& propertyName,
                                                   float start, float end)
    : TweenFunctionFloat(start, end), _target(std::move(target)) {
    SetPropertyName(propertyName);
}

void MaterialPropertyFunction::SetPropertyName(const std::string& name) { _propertyId = Engine::Shader::PropertyToID(name); }

void MaterialPropertyFunction::SetValue(float value) {
    if (auto* material = _target.Get()) material->SetFloat(_propertyId, value);
}

}  // namespace OrvantaGames::Core::Tween
