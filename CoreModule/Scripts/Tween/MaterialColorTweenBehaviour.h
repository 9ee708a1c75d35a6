#pragma once

#include <memory>
#include <string>

#include "CoreModule/Scripts/Tween/Function/MaterialColorFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"

namespace OrvantaGames::Core::Tween {

// Tweens a colour property of the object's mesh renderer (else its skinned mesh renderer)
// through a property block, leaving the materials as they are. The block starts as a copy of
// the renderer's block for the slot of the chosen material (by name; slot 0 when none is
// chosen) and is written back to that slot; when the renderer has no such slot the block
// starts empty and is applied renderer-wide.
class MaterialColorTweenBehaviour : public TweenBehaviourT<Engine::Color, MaterialColorFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.MaterialColorTweenBehaviour")
public:
    MaterialColorTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("マテリアルカラー"); }
    static void DescribeFields(Engine::FieldTable<MaterialColorTweenBehaviour>& t);
    Engine::Ref<Engine::Material> GetMaterial() const { return _material; }
    void SetMaterial(Engine::Ref<Engine::Material> value) { _material = std::move(value); }
    const std::string& PropertyName() const noexcept { return _propertyName; }
    void SetPropertyName(std::string value) { _propertyName = std::move(value); }

protected:
    std::unique_ptr<MaterialColorFunction> CreateFunction(Engine::Color start, Engine::Color end) override;

private:
    // The slot of the chosen material on the renderer, or -1 (see the class comment).
    static int32_t GetMaterialIndex(Engine::Renderer* renderer, Engine::Material* material);

    Engine::Ref<Engine::Material> _material;
    std::string _propertyName;
};

}  // namespace OrvantaGames::Core::Tween
