/*
 * Passes straight through at start-up: set-up awaits one internal request, which answers with a
 * task that is already finished.
 */
#include "CoreModule/Scripts/System/PrivacySystem.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::PrivacySystem)

namespace OrvantaGames::Core {

Engine::Task<> PrivacySystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await RequestTrackingAuthorizationAsync(token);
}

Engine::Task<> PrivacySystem::RequestTrackingAuthorizationAsync(Engine::CancellationToken token) {
    // Not a coroutine, so cancellation is returned as a cancelled task; the await in SetupAsync
    // then raises it.
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

}  // namespace OrvantaGames::Core
