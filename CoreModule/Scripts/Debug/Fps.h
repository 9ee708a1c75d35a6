#pragma once

#include "Engine/Core/Component.h"

namespace OrvantaGames::Core {

// A developer aid that removes itself: when it is enabled it destroys itself (the component,
// not its object).
class Fps : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Fps")
public:
    Fps() = default;

protected:
    void OnEnable() override;
};

}  // namespace OrvantaGames::Core
