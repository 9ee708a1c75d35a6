// The effect that plays when a magic item is used: its sounds, the UI effect, a white fade
// and the screen effect of its type. No item of this game is magic, so nothing calls it.
#include <exception>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAll.h"
#include "Scripts/Data/BrimwaldGameSettingData.h"
#include "Scripts/Manager/ScreenFxManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

namespace {

// None stands for a type with no sound, so it returns before its number can reach the sound
// system. Without a sound system the call is silent and the effect goes on.
void PlayMagicSe(Constants::SeType seType) {
    if (seType == Constants::SeType::None) return;
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(seType));
}

// A scene without a UI effect manager ends this part at once; the other two parts of the effect
// still run.
Engine::Task<> PlayUiFxAsync(Constants::ScreenFxType screenFxType, Engine::CancellationToken token) {
    auto manager = Core::UIFxManager::Instance();
    if (!manager) co_return;
    co_await manager->PlayAsync(static_cast<int32_t>(screenFxType), token);
}

// The fader is looked up after the delay, so it is the scene's fader at the moment the fade
// begins. Only the fade to white happens here; fading back in is left to other code.
Engine::Task<> FadeOutWhiteAsync(float delay, float duration, Engine::CancellationToken token) {
    co_await Engine::Delay(delay, token);
    auto fader = Core::FadeManager::Scene();
    if (!fader) co_return;
    co_await fader->FadeOutAsync(token, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), duration,
                                 Core::Tween::EaseType::EaseInOutQuart);
}

Engine::Task<> PlayScreenFxAsync(Constants::InventoryStockType inventoryStockType, float delay, float duration,
                                 Engine::CancellationToken token) {
    co_await Engine::Delay(delay, token);
    // Played before the manager check, so the sound is heard at the end of the delay even when no
    // screen effect can be shown.
    PlayMagicSe(Constants::GetMagicOutSeType(inventoryStockType));
    auto manager = Core::ScreenFxManager::Instance();
    if (!manager) co_return;
    co_await manager->PlayAsync(token, duration, Constants::GetScreenFxType(inventoryStockType));
}

}  // namespace

// Takes the timings from the loaded game setting. A missing setting is logged, not thrown, so an
// awaiting caller simply carries on without the effect.
Engine::Task<> BrimwaldGameSystem::PlayUseMagicFxAsync(Constants::InventoryStockType inventoryStockType,
                                                       Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto setting = Core::SystemCore::GetSettingData<BrimwaldGameSettingData>();
    if (!setting) {
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "BrimwaldGameSystem: the game setting \"dat_game_setting\" is not loaded as a BrimwaldGameSettingData; "
            "the magic effect is not played.")));
        co_return;
    }
    co_await PlayUseMagicFxAsync(inventoryStockType, *setting, token);
}

Engine::Task<> BrimwaldGameSystem::PlayUseMagicFxAsync(Constants::InventoryStockType inventoryStockType,
                                                       const BrimwaldGameSettingData& timings,
                                                       Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The timings are read now: the record may go while the effect plays.
    const float fadeOutDelay = timings.uiFxFadeOutDelay;
    const float fadeOutDuration = timings.uiFxFadeOutDuration;
    const float screenFxDelay = timings.uiFxScreenFxDelay;
    const float screenFxDuration = timings.uiFxScreenFxDuration;
    PlayMagicSe(Constants::GetMagicInSeType(inventoryStockType));
    auto uiFx = PlayUiFxAsync(Constants::GetScreenFxType(inventoryStockType), token);
    auto fade = FadeOutWhiteAsync(fadeOutDelay, fadeOutDuration, token);
    auto screenFx = PlayScreenFxAsync(inventoryStockType, screenFxDelay, screenFxDuration, token);
    // The parts overlap rather than queue, and the slowest decides when the effect ends. With a
    // fade of delay 0.5 and duration 1 and a screen effect of delay 1 and duration 2, those two
    // take about 3 seconds, not 4.5.
    co_await Engine::WhenAll(uiFx, fade, screenFx);
}

}  // namespace OrvantaGames::Brimwald
