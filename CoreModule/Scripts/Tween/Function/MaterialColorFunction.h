#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/Renderer.h"

namespace OrvantaGames::Core::Tween {

// Writes a colour property into a property block and applies the block to a renderer:
// to the material slot the block was read from (MaterialIndex), or renderer-wide when the
// index is -1 (all materials). The renderer's materials are not changed. Nothing is written
// without a block or a renderer, or when the slot no longer exists.
class MaterialColorFunction final : public TweenFunctionColor {
public:
    MaterialColorFunction(std::shared_ptr<Engine::MaterialPropertyBlock> target, Engine::Ref<Engine::Renderer> renderer,
                          const std::string& propertyName, int32_t materialIndex, Engine::Color start, Engine::Color end);

    const std::shared_ptr<Engine::MaterialPropertyBlock>& Target() const noexcept { return _target; }
    void SetTarget(std::shared_ptr<Engine::MaterialPropertyBlock> target) { _target = std::move(target); }
    Engine::Ref<Engine::Renderer> GetRenderer() const { return _renderer; }
    void SetRenderer(Engine::Ref<Engine::Renderer> renderer) { _renderer = std::move(renderer); }
    // The shader property; turned into its id here, once.
    void SetPropertyName(const std::string& name);
    int32_t MaterialIndex() const noexcept { return _materialIndex; }
    void SetMaterialIndex(int32_t index) noexcept { _materialIndex = index; }

protected:
    void SetValue(Engine::Color value) override;

private:
    std::shared_ptr<Engine::MaterialPropertyBlock> _target;
    Engine::Ref<Engine::Renderer> _renderer;
    int32_t _propertyId = 0;
    int32_t _materialIndex = -1;
};

}  // namespace OrvantaGames::Core::Tween
