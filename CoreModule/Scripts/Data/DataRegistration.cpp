/*
 * Registers the setting, trophy and reward records with the engine's serialization, one macro line
 * for each type.
 */
#include "CoreModule/Scripts/Data/RewardData.h"
#include "CoreModule/Scripts/Data/SettingData.h"
#include "CoreModule/Scripts/Data/TrophyData.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SettingData)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::TrophyData)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::RewardData)
