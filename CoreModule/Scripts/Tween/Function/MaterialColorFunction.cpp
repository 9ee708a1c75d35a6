/*
 * Tweens one colour property of a renderer through a property block, for one material slot or,
 * with a negative index, for the renderer as a whole. The name is turned into an id once, when
 * set, so each write uses the id alone.
 */
#include "CoreModule/Scripts/Tween/Function/MaterialColorFunction.h"

#include "Engine/Render/Shader.h"

namespace OrvantaGames::Core::Tween {

MaterialColorFunction::MaterialColorFunction(std::shared_ptr<Engine::MaterialPropertyBlock> target,
                                             Engine::Ref<Engine::Renderer> renderer, const std::string& propertyName,
                                             int32_t materialIndex, Engine::Color start, Engine::Color end)
    : TweenFunctionColor(start, end), _target(std::move(target)), _renderer(std::move(renderer)),
      _materialIndex(materialIndex) {
    SetPropertyName(propertyName);
}

void MaterialColorFunction::SetPropertyName(const std::string& name) { _propertyId = Engine::Shader::PropertyToID(name); }

void MaterialColorFunction::SetValue(Engine::Color value) {
    auto* renderer = _renderer.Get();
    if (!_target || !renderer) return;
    // The sign test must precede the cast, as -1 would become a huge unsigned number and stop the
    // write. With two materials, index 2 returns before the block is changed.
    if (_materialIndex >= 0 && static_cast<std::size_t>(_materialIndex) >= renderer->MaterialCount()) return;
    _target->SetColor(_propertyId, value);
    if (_materialIndex >= 0) renderer->SetPropertyBlock(*_target, _materialIndex);
    else renderer->SetPropertyBlock(*_target);
}

}  // namespace OrvantaGames::Core::Tween
