#pragma once

#include "Player/ScriptRunner.h"

namespace OrvantaGames::Brimwald::Player {

// Adds the game's probes, transcript watchers and world-tap gates to a runner.
void AddGameExtensions(ScriptRunner& runner);

}  // namespace OrvantaGames::Brimwald::Player
