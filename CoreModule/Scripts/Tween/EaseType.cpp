/*
 * Holds the throw that GetValue ends in, so callers that inline the switch inline only a call.
 */
#include "CoreModule/Scripts/Tween/EaseType.h"

#include <cmath>

#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core::Tween {

void Extensions::ThrowIndexOutOfRange() {
    throw Engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}


}  // namespace OrvantaGames::Core::Tween
