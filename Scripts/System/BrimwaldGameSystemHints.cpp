// Hints bookkeeping, the app-open ad on return, the reset for a new game and the change to
// the ending.
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/TextDialogOpener.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

namespace {
// Scene name and fade length used by ChangeToEndingAsync; the fade length is in seconds if
// FadeOutAsync counts in the engine's usual unit.
constexpr const char* EndingSceneName = "ending";
constexpr float EndingFadeDuration = 0.2f;
}  // namespace

// The hint is paid for with a rewarded ad. Without a usable ad system, or when the reward is not
// earned, the player gets a note instead and nothing is recorded.
Engine::Task<> BrimwaldGameSystem::ShowHintAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType,
                                                 int32_t hintIndex) {
    token.ThrowIfCancellationRequested();
    // Taken before the first wait and tested after the ad, because the game system can be
    // destroyed while the ad is on screen and the members used below would then be gone.
    Engine::Ref<BrimwaldGameSystem> self(this);
    auto ads = Core::AdvertisingSystem::Instance();
    if (!ads || !ads->IsEnable()) {
        auto note = OpenTextDialogAsync(token, NoAdvertisingText, Core::DialogButtonType::Note);
        co_await note;
        co_return;
    }
    auto show = ads->ShowRewardAdAsync(token);
    const bool rewarded = co_await show;
    if (!rewarded) {
        auto note = OpenTextDialogAsync(token, RewardNotEarnedText, Core::DialogButtonType::Note);
        co_await note;
        co_return;
    }
    if (!self) co_return;
    // Recorded before the dialog opens, so the record does not depend on how the player leaves the
    // dialog.
    OnConfirmedHint(mysteryType, hintIndex);
    auto hint = HintDialog::OpenHintAsync(token, mysteryType, hintIndex);
    co_await hint;
}

// Every confirmed hint updates the remembered mystery, but just index 1 also stores the mystery's
// number in the user system. Index 0, for example, changes the field alone.
void BrimwaldGameSystem::OnConfirmedHint(Constants::MysteryType mysteryType, int32_t hintIndex) {
    _confirmHintMysteryType = mysteryType;
    if (hintIndex != 1) return;
    if (auto user = Core::UserSystem::Instance()) user->SetViewAnswerType(static_cast<int64_t>(mysteryType));
}

void BrimwaldGameSystem::ResetData() {
    if (auto inventory = Core::InventorySystem::Instance()) inventory->ResetInventory();
    if (auto score = Core::GameScoreSystem::Instance()) score->ResetScore();
    if (auto user = Core::UserSystem::Instance()) {
        user->ResetSaveData();
        user->ResetClearData();
        user->ResetTutorial();
    }
    DeleteCameraSaveInfo();
}

void BrimwaldGameSystem::SetActiveAdLoading(bool active) { Core::Extensions::TryChangeActive(_adLoading, active); }

void BrimwaldGameSystem::ChangeBackgroundStatus(bool isInBackground) {
    // A repeated report of the same state stops here, so subscribers hear changes and not repeats.
    if (isInBackground == _isApplicationInBackground) return;
    _isApplicationInBackground = isInBackground;
    _applicationInBackgroundSubject.OnNext(isInBackground);
}

Engine::Task<> BrimwaldGameSystem::OnApplicationBackgroundAsync(Engine::CancellationToken token, bool isInBackground) {
    if (isInBackground || !_enableAppOpeningAd) co_return;
    if (_gameStatus.Value() != Constants::GameStatus::Playing) co_return;
    auto ads = Core::AdvertisingSystem::Instance();
    if (!ads || !ads->IsEnable() || ads->IsShowingInterstitialAd() || ads->IsShowingRewardAd() ||
        ads->IsShowingAppOpeningAd()) {
        co_return;
    }
    // Cleared before the first wait: a second return to the app while this ad is pending fails the
    // check at the top and leaves.
    _enableAppOpeningAd = false;
    // Whatever ends the wait (the ad closing, a failure, a cancellation), the indicator goes
    // and app-open ads are allowed again.
    struct Restore {
        Engine::Ref<BrimwaldGameSystem> self;
        // If the game system went away during the wait, there is no indicator or flag left to
        // restore.
        ~Restore() {
            if (!self) return;
            self->SetActiveAdLoading(false);
            self->_enableAppOpeningAd = true;
        }
    } restore{Engine::Ref<BrimwaldGameSystem>(this)};
    co_await Engine::SwitchToMainThread(token);
    SetActiveAdLoading(true);
    co_await ads->ShowAppOpeningAdAsync(token);
}

// Order matters here: input is blocked first, the screen fades to white, and the stage is unloaded
// behind that white before the scene changes. The block is a local of the coroutine, so it stays
// in place across every wait.
Engine::Task<> BrimwaldGameSystem::ChangeToEndingAsync() {
    Core::detail::HeldBlock<Core::InputBlockManager::IInputBlock> block(Core::InputBlockManager::Block());
    if (auto ads = Core::AdvertisingSystem::Instance(); ads && ads->IsEnable()) ads->DestroyBannerAd();
    co_await Engine::Yield();
    co_await Core::FadeManager::Scene()->FadeOutAsync({}, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), EndingFadeDuration);
    // The empty token here and in the fade means no caller can cancel the change halfway, with the
    // screen white and the stage still loaded.
    if (auto stages = InteractiveObjectManager::Instance()) co_await stages->UnloadStageAsync({});
    Core::SceneModuleManager::Instance()->ChangeSceneModule(EndingSceneName, false);
}

}  // namespace OrvantaGames::Brimwald
