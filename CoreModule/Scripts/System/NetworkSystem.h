#pragma once

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The online check.
class NetworkSystem final : public SceneRelatedBehaviour<NetworkSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.NetworkSystem")

public:
    // A cancelled task when the token is already cancelled, otherwise a completed one.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // The device reaches the internet in any way (carrier data or local network).
    static bool IsOnline();
};

}  // namespace OrvantaGames::Core
