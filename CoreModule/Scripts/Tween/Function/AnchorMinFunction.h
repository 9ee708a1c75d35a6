#pragma once

#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core::Tween {

// Writes the lower anchor of a UI layout rectangle; an ignored axis keeps its current value.
class AnchorMinFunction : public TweenFunctionVector2 {
public:
    AnchorMinFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end);

    Engine::Ref<Engine::UI::RectTransform> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::UI::RectTransform> target) { _target = std::move(target); }
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool ignore) noexcept { _ignoreX = ignore; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool ignore) noexcept { _ignoreY = ignore; }

protected:
    void SetValue(Engine::Vector2 value) override;

private:
    Engine::Ref<Engine::UI::RectTransform> _target;
    bool _ignoreX = false;
    bool _ignoreY = false;
};

}  // namespace OrvantaGames::Core::Tween
