/*
 * Registers the virtual scene's components and its setting record with the engine's serialization,
 * one macro use for each type.
 */
#include "CoreModule/Scripts/UI/VirtualScene/FooterPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/HeaderPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/VirtualSceneSetting.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowData.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Serialization/Registration.h"

// The macros stand outside any namespace, so each type is written with its full name.
ENGINE_REGISTER_TYPE(OrvantaGames::Core::ScreenBase)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::HeaderPresenter)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::FooterPresenter)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::WindowBase)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::WindowManager)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::VirtualSceneSetting)
