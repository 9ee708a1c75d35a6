/*
 * Fills the dialog with one item's picture and description and offers an analysis button when the
 * item and the active analyses allow it. OnSetupAsync decides this anew for each opening and
 * subscribes the button only when it is shown. OpenInternalAsync clears the game system's
 * selection before the opening animation plays.
 */
#include "Scripts/EscapeGame/UI/Dialog/MagicDetailDialog.h"

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/EscapeGame/UI/Dialog/AnalyzeHistoryDialog.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::MagicDetailDialog)

namespace OrvantaGames::Brimwald {

// The default for _activeAnalyzeTypes. It looks the game system up at each call, so the answer
// follows the current state.
std::vector<Constants::AnalyzeType> GameActiveAnalyzeTypes() {
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    return system ? system->GetActiveAnalyzeTypeList() : std::vector<Constants::AnalyzeType>{};
}

Engine::Task<> MagicDetailDialog::OnSetupAsync(Engine::CancellationToken token) {
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;
    _targetModel = DialogParameter() ? DialogParameter()->InventoryStockModel() : nullptr;
    if (_magicImage) _magicImage->SetSprite(_targetModel ? _targetModel->TargetSprite() : Engine::Ref<Engine::Sprite>());
    if (_descriptionText) _descriptionText->SetText(_targetModel ? _targetModel->DescriptionText() : std::string());
    // The tests run left to right, so the source is called only for an item of type value 3 and
    // only if one is set. Type 3 with one active analysis shows the button; type 3 with an empty
    // list, or type 2 with any list, hides it.
    const bool analyzable = _targetModel &&
                            static_cast<int32_t>(_targetModel->InventoryStockType()) == AnalyzeItemTypeValue &&
                            _activeAnalyzeTypes && !_activeAnalyzeTypes().empty();
    if (!_analyzeDetailButton) co_return;
    _analyzeDetailButton->Owner().SetActive(analyzable);
    if (!analyzable) co_return;
    // The coroutine lambda captures nothing, so its run does not depend on this dialog or on the
    // lambda object staying alive. It waits until the history's opening has ended.
    EventDisposable().Add(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
        _analyzeDetailButton->OnClickAsObservable(), [](Engine::CancellationToken runToken) -> Engine::Task<> {
            auto manager = Core::DialogManager::Instance();
            if (!manager) co_return;
            auto opening = manager->OpenDialogAsync<AnalyzeHistoryDialogParameter, AnalyzeHistoryDialogResult>(
                runToken, static_cast<int32_t>(Constants::DialogType::AnalyzeHistory),
                std::make_shared<AnalyzeHistoryDialogParameter>());
            co_await opening;
        }));
}

Engine::Task<> MagicDetailDialog::OpenInternalAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Done before the animation is awaited, so the selection is cleared even if the animation is
    // cancelled.
    if (auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>()) system->OnSelectedInventoryItem(nullptr);
    auto play = PlayOpenAnimationAsync(token);
    co_await play;
}

}  // namespace OrvantaGames::Brimwald
