#pragma once

#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// The game's one window: the title screen and the game screen, as its record lists them.
// Reaching the game screen marks that a saved game exists and, the first time for the saved
// progress, shows the first tutorial without waiting for it.
class GameWindow final : public Core::WindowBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.GameWindow")

public:
    GameWindow() = default;
    static void DescribeFields(Engine::FieldTable<GameWindow>& t) { t.Inherit<Core::WindowBase>(); }

protected:
    void OnScreenDidChanged(const Engine::Ref<Core::ScreenBase>& screen) override;

private:
    // The first tutorial, unless "TutorialProgress" says it was seen; afterwards it is.
    static Engine::Task<> TutorialAsync();
};

}  // namespace OrvantaGames::Brimwald
