/*
 * Registers the service and its record type with the engine; the set-up does nothing beyond
 * testing the token for cancellation.
 */
#include "CoreModule/Scripts/Manager/RenderSettingManager.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::RenderSettingManager)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::CustomRenderSettingData)

namespace OrvantaGames::Core {

Engine::Task<> RenderSettingManager::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_return;
}

}  // namespace OrvantaGames::Core
