#pragma once

#include "Player/ScriptRunner.h"

namespace OrvantaGames::Brimwald::Player {

// Whether this build can open a window (SDL2 was found when it was built).
bool WindowAvailable();

// Plays the game in a window until it is closed or the application quits: the portrait
// frame scaled to fit (540 x 960 at first, resizable), the left mouse button as touch 0,
// Escape and Backspace as the back key, focus and minimising as the application's focus and
// pause, frames paced at 60 Hz on the real clock. Returns the process status: 0, or 1 when
// the window could not be opened (the reason on standard error).
int RunWindow(ScriptRunner& runner);

}  // namespace OrvantaGames::Brimwald::Player
