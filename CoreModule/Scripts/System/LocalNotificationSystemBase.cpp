/*
 * Runs an empty set-up hook for a derived class to fill and releases the set-up members on
 * destruction.
 */
#include "CoreModule/Scripts/System/LocalNotificationSystemBase.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::LocalNotificationSystemBase)

namespace OrvantaGames::Core {

Engine::Task<> LocalNotificationSystemBase::SetupAsync(Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    // Runs inside the call, before any task exists, so an exception from an override reaches the
    // caller directly.
    OnSetupInternal();
    return Engine::Task<>::CompletedTask();
}

void LocalNotificationSystemBase::OnDestroyInternal() {
    SceneRelatedBehaviour::OnDestroyInternal();
    _setupDisposable.Dispose();
    _setupSubject.Dispose();
}

}  // namespace OrvantaGames::Core
