#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/Function/ParticleSystemFunction.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenBehaviourSettingAttribute.h"
#include "Engine/Render/ParticleSystem.h"

namespace OrvantaGames::Core::Tween {

// Scrubs the object's particle system to the tweened time in seconds. The function is made
// even when the object has no particle system; it then writes nothing.
class ParticleSystemTweenBehaviour : public TweenBehaviourT<float, ParticleSystemFunction> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.ParticleSystemTweenBehaviour")
public:
    ParticleSystemTweenBehaviour() = default;

    static TweenBehaviourSettingAttribute Setting() { return TweenBehaviourSettingAttribute("パーティクル"); }
    static void DescribeFields(Engine::FieldTable<ParticleSystemTweenBehaviour>& t);
    bool WithChildren() const noexcept { return _withChildren; }
    void SetWithChildren(bool value) noexcept { _withChildren = value; }

protected:
    std::unique_ptr<ParticleSystemFunction> CreateFunction(float start, float end) override;

private:
    bool _withChildren = false;
};

}  // namespace OrvantaGames::Core::Tween
