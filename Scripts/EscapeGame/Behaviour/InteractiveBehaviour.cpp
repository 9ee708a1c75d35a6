/*
 * Carries the set-up pass, the mystery lookup and the delayed sound shared by the behaviours.
 */
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

#include <limits>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

namespace {
// The comparison is strict, so zero, negative and NaN delays all skip the wait entirely.
bool IsPositiveDelay(float delay) { return delay > std::numeric_limits<float>::denorm_min(); }
}  // namespace

void InteractiveBehaviour::Setup() {
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    Core::Extensions::ChangeActive(Engine::Ref<Engine::Component>(this), true);
}

void InteractiveBehaviour::Cleanup() {
    _setupDisposable.Clear();
    Core::Extensions::ChangeActive(Engine::Ref<Engine::Component>(this), false);
}

// Clear leaves the scope ready for another Setup; Dispose does not, so it belongs only here.
void InteractiveBehaviour::OnDestroy() { _setupDisposable.Dispose(); }

bool InteractiveBehaviour::IsSolvedMystery(Constants::MysteryType mysteryType) {
    // Tested before the lookup, so a behaviour without a premise counts even in a scene with no
    // game system.
    if (mysteryType == Constants::MysteryType::None) return true;
    auto gameSystem = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    return gameSystem && gameSystem->IsSolvedMystery(mysteryType);
}

Engine::Task<Engine::AudioPlayHandle> InteractiveBehaviour::PlaySeAsync(Engine::CancellationToken token,
                                                                                 float delay, Constants::SeType seType) {
    token.ThrowIfCancellationRequested();
    if (seType == Constants::SeType::None) co_return Engine::AudioPlayHandle();
    if (IsPositiveDelay(delay)) co_await Engine::Delay(delay, token);
    // Fetched after the wait, so no pointer is held across the suspension.
    auto sound = Core::SoundSystem::Instance();
    if (!sound) co_return Engine::AudioPlayHandle();
    co_return sound->PlaySe(static_cast<int32_t>(seType));
}

Engine::Task<Engine::AudioPlayHandle> InteractiveBehaviour::PlayOwnSeAsync(Engine::CancellationToken token,
                                                                                    float delay) {
    token.ThrowIfCancellationRequested();
    if (IsPositiveDelay(delay)) co_await Engine::Delay(delay, token);
    // Tested after the wait, so a silent behaviour still takes the full delay to complete.
    if (_seType == Constants::SeType::None) co_return Engine::AudioPlayHandle();
    // With delay 0.5 and _seDelay 0.25 the sound starts after 0.75 seconds; the token is checked
    // again between the two waits.
    co_return co_await PlaySeAsync(token, _seDelay, _seType);
}

}  // namespace OrvantaGames::Brimwald
