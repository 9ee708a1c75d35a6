#pragma once

namespace OrvantaGames::Core::Tween::UIEffects {

// A UI effect whose progress a tween drives; what the rate means is the effect's own.
// The framework's own effects, UIDissolve and UIShine, live beside this header.
class IUIEffect {
public:
    virtual ~IUIEffect() = default;
    virtual void SetRate(float rate) = 0;
};

}  // namespace OrvantaGames::Core::Tween::UIEffects
