#pragma once

#include "Engine/Core/Disposable.h"

namespace OrvantaGames::Core {

// Base of the rule object of one game: what a game system is given at set-up.
class GameRuleBase : public Engine::IDisposable {
public:
    ~GameRuleBase() override = default;
    void Dispose() override = 0;

protected:
    GameRuleBase() = default;
};

}  // namespace OrvantaGames::Core
