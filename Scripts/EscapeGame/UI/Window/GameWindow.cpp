/*
 * Reacts when the game screen becomes the current one: it sets the save mark if there is none and
 * starts the first tutorial. Other screens get the base handling only.
 */
#include "Scripts/EscapeGame/UI/Window/GameWindow.h"

#include <memory>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"
#include "Scripts/EscapeGame/UI/Window/GameScreen.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::GameWindow)

namespace OrvantaGames::Brimwald {

void GameWindow::OnScreenDidChanged(const Engine::Ref<Core::ScreenBase>& screen) {
    WindowBase::OnScreenDidChanged(screen);
    if (!screen || !screen.As<GameScreen>()) return;
    if (auto user = Core::UserSystem::Instance(); user && !user->HasSaveData()) user->SetSaveData();
    // The handler cannot wait, so the task runs on by itself. It is static and uses no member, so
    // it does not depend on the window staying alive.
    TutorialAsync().Forget();
}

Engine::Task<> GameWindow::TutorialAsync() {
    auto save = Core::SaveManager::Instance();
    // A missing value reads as 0 and lets the tutorial run; 1 or more ends here.
    if (!save || save->GetIntValue(Core::TutorialManager::TutorialProgressKey, 0) > 0) co_return;
    // Without a dialog manager the dialog is skipped, yet the progress still becomes 1.
    if (auto dialogs = Core::DialogManager::Instance()) {
        auto opening = dialogs->OpenDialogAsync<TutorialDialogParameter, TutorialDialogResult>(
            Engine::CancellationToken::None(), static_cast<int32_t>(Constants::DialogType::Tutorial),
            std::make_shared<TutorialDialogParameter>(Constants::TutorialType::First));
        co_await opening;
    }
    // The service may have gone while the dialog was open.
    if (auto after = Core::SaveManager::Instance()) after->SetIntValue(Core::TutorialManager::TutorialProgressKey, 1);
}

}  // namespace OrvantaGames::Brimwald
