/*
 * Registers the sound setting record as an engine serialization type.
 */
#include "CoreModule/Scripts/System/SoundSettingData.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SoundSettingData)
