#pragma once

#include <cstdint>
#include <string>

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"

namespace OrvantaGames::Core::Tween {

// Writes a float property of a material.
class MaterialPropertyFunction final : public TweenFunctionFloat {
public:
    MaterialPropertyFunction(Engine::Ref<Engine::Material> target, const std::string& propertyName, float start, float end);

    Engine::Ref<Engine::Material> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::Material> target) { _target = std::move(target); }
    // The shader property; turned into its id here, once.
    void SetPropertyName(const std::string& name);

protected:
    void SetValue(float value) override;

private:
    Engine::Ref<Engine::Material> _target;
    int32_t _propertyId = 0;
};

}  // namespace OrvantaGames::Core::Tween
