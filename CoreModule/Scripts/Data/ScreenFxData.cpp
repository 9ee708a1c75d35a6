/*
 * Registers the ScreenFxData record type with the engine's serialization.
 */
#include "CoreModule/Scripts/Data/ScreenFxData.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ScreenFxData)
