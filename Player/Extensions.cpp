#include "Player/Extensions.h"

namespace OrvantaGames::Brimwald::Player {

void AddGameExtensions(ScriptRunner& runner) {
    // The game's own probes and watchers join here as its systems come to exist.
    (void)runner;
}

}  // namespace OrvantaGames::Brimwald::Player
