#include "Scripts/EscapeGame/UI/Window/GameWindow.h"

#include <memory>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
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
    TutorialAsync().Forget();
}

Engine::Task<> GameWindow::TutorialAsync() {
    auto save = Core::SaveManager::Instance();
    if (!save || save->GetIntValue(Core::TutorialManager::TutorialProgressKey, 0) > 0) co_return;
    std::shared_ptr<TutorialDialogResult> result;
    if (auto dialogs = Core::DialogManager::Instance()) {
        auto opening = dialogs->OpenDialogAsync<TutorialDialogParameter, TutorialDialogResult>(
            Engine::CancellationToken::None(), static_cast<int32_t>(Constants::DialogType::Tutorial),
            std::make_shared<TutorialDialogParameter>(Constants::TutorialType::First));
        result = co_await opening;
    }
    // Whatever the result, the tutorial counts as seen; none means it could not be shown.
    if (!result) {
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "GameWindow: the tutorial dialog (id 10) is not registered; the first tutorial is not shown.")));
    }
    // The service may have gone while the dialog was open.
    if (auto after = Core::SaveManager::Instance()) after->SetIntValue(Core::TutorialManager::TutorialProgressKey, 1);
}

}  // namespace OrvantaGames::Brimwald
