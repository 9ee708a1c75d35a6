/*
 * Gives a set-up that has no work to do and a connection check that asks the platform afresh on
 * each call.
 */
#include "CoreModule/Scripts/System/NetworkSystem.h"

#include "Engine/Serialization/Registration.h"
#include "Engine/Services/NetworkReachability.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::NetworkSystem)

namespace OrvantaGames::Core {

Engine::Task<> NetworkSystem::SetupAsync(Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

bool NetworkSystem::IsOnline() {
    // Anything but NotReachable counts as online; no request is sent here, so a server may still
    // fail to answer.
    return Engine::Services::Network().InternetReachability() != Engine::Services::NetworkReachability::NotReachable;
}

}  // namespace OrvantaGames::Core
