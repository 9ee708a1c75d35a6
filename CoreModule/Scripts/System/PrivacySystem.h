#pragma once

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The privacy step the start-up awaits before advertising is set up. It shows no consent
// form and asks the user nothing.
class PrivacySystem final : public SceneRelatedBehaviour<PrivacySystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.PrivacySystem")

public:
    // A cancelled token fails the task with OperationCanceledException; otherwise it ends
    // at once.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // Kept for the region test tools; they change nothing.
    static void SetForceEEARegionStatus() {}
    static void ResetEEARegionStatus() {}

private:
    Engine::Task<> RequestTrackingAuthorizationAsync(Engine::CancellationToken token);
};

}  // namespace OrvantaGames::Core
