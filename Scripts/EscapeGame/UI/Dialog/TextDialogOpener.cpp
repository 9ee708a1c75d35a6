/*
 * Checks that a dialog manager exists and has the text dialog registered, then hands it a newly
 * built parameter and suspends until the dialog closes. An empty result from the manager is turned
 * into Close, so the caller needs no null check.
 */
#include "Scripts/EscapeGame/UI/Dialog/TextDialogOpener.h"

#include <memory>

#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/TextDialogParameter.h"

namespace OrvantaGames::Brimwald {

Engine::Task<Core::DialogResultType> OpenTextDialogAsync(Engine::CancellationToken token, std::string text,
                                                         Core::DialogButtonType layout) {
    token.ThrowIfCancellationRequested();
    const int32_t id = static_cast<int32_t>(Constants::DialogType::Text);
    auto manager = Core::DialogManager::Instance();
    if (!manager || !manager->RegisteredDialog(id)) {
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "OpenTextDialogAsync: no text dialog (dialog id 5) is registered to show \"" + text + "\".")));
        co_return Core::DialogResultType::Close;
    }
    // The text is moved only here because the report above still reads it. The pointer has the
    // base parameter type, which is the type OpenDialogAsync is called with.
    std::shared_ptr<Core::TextBaseDialogParameter> parameter = std::make_shared<TextDialogParameter>(std::move(text), layout);
    auto opening = manager->OpenDialogAsync<Core::TextBaseDialogParameter, Core::TextDialogResult>(token, id, parameter);
    std::shared_ptr<Core::TextDialogResult> result = co_await opening;
    co_return result ? result->DialogResultType() : Core::DialogResultType::Close;
}

}  // namespace OrvantaGames::Brimwald
