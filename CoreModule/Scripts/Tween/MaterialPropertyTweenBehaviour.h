#pragma once

#include <memory>
#include <string>

#include "CoreModule/Scripts/Tween/Function/MaterialPropertyFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/UI/Graphic.h"

namespace OrvantaGames::Core::Tween {

// Tweens a float property of the material the object's UI graphic draws with (the default UI
// material when none is assigned). The graphic gets its own instance of that material first,
// so graphics that shared it are not touched. Nothing when there is no graphic.
class MaterialPropertyTweenBehaviour : public TweenBehaviourT<float, MaterialPropertyFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.MaterialPropertyTweenBehaviour")
public:
    MaterialPropertyTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("マテリアルプロパティ"); }
    static void DescribeFields(Engine::FieldTable<MaterialPropertyTweenBehaviour>& t);
    const std::string& PropertyName() const noexcept { return _propertyName; }
    void SetPropertyName(std::string value) { _propertyName = std::move(value); }

protected:
    std::unique_ptr<MaterialPropertyFunction> CreateFunction(float start, float end) override;

private:
    std::string _propertyName;
};

}  // namespace OrvantaGames::Core::Tween
