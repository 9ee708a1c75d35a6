#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

Engine::Task<> BrimwaldGameSystem::SetupCameraAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_return;
}

Engine::Task<> BrimwaldGameSystem::OnApplicationBackgroundAsync(Engine::CancellationToken, bool isInBackground) {
    _isApplicationInBackground = isInBackground;
    co_return;
}

}  // namespace OrvantaGames::Brimwald
