/*
 * Completes set-up at once and, on destruction, closes the message stream.
 */
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::GlobalMessageSystem)

namespace OrvantaGames::Core {

Engine::Task<> GlobalMessageSystem::SetupAsync(Engine::CancellationToken /*token*/) {
    return Engine::Task<>::CompletedTask();
}

void GlobalMessageSystem::OnDestroyInternal() {
    // The base teardown runs first, while the subject is still undisposed.
    SceneRelatedBehaviour::OnDestroyInternal();
    _notifyMessageSubject.Dispose();
}

}  // namespace OrvantaGames::Core
