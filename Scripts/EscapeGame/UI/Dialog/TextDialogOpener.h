#pragma once

#include <string>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// Opens the game's text dialog with a text and a layout (Note or YesNo) and gives the answer
// once it has closed. With no dialog manager or no text dialog registered the scene is
// reported and the answer is Close, which every caller takes as a refusal. A cancelled token
// fails the task.
Engine::Task<Core::DialogResultType> OpenTextDialogAsync(Engine::CancellationToken token, std::string text,
                                                         Core::DialogButtonType layout);

}  // namespace OrvantaGames::Brimwald
