#pragma once

#include <utility>

#include "CoreModule/Scripts/Tween/Function/IgnoreAxes.h"
#include "CoreModule/Scripts/Tween/Function/TweenFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core::Tween {

// Writes one two-axis property of a UI layout rectangle, read with Get and written with Set;
// an ignored axis keeps its current value. Nothing is written once the target is gone.
template <auto Get, auto Set>
class LayoutRectFunction : public TweenFunctionVector2 {
public:
    LayoutRectFunction(Engine::Ref<Engine::UI::RectTransform> target, Engine::Vector2 start, Engine::Vector2 end)
        : TweenFunctionVector2(start, end), _target(std::move(target)) {}

    Engine::Ref<Engine::UI::RectTransform> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::UI::RectTransform> target) { _target = std::move(target); }
    bool IgnoreX() const noexcept { return _ignoreX; }
    void SetIgnoreX(bool ignore) noexcept { _ignoreX = ignore; }
    bool IgnoreY() const noexcept { return _ignoreY; }
    void SetIgnoreY(bool ignore) noexcept { _ignoreY = ignore; }

protected:
    void SetValue(Engine::Vector2 value) override {
        auto* target = _target.Get();
        if (!target) return;
        (target->*Set)(detail::KeepIgnored((target->*Get)(), value, _ignoreX, _ignoreY));
    }

private:
    Engine::Ref<Engine::UI::RectTransform> _target;
    bool _ignoreX = false;
    bool _ignoreY = false;
};

}  // namespace OrvantaGames::Core::Tween
