/*
 * Registers the asset service with the engine and installs the provider its loads go through.
 */
#include "CoreModule/Scripts/System/AssetSystem.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::AssetSystem)

namespace OrvantaGames::Core {

Engine::Task<> AssetSystem::SetupAsync(Engine::CancellationToken token,
                                       std::shared_ptr<IAssetProvider> defaultAssetProvider) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    // Replaces any earlier provider; a null one is accepted here and only makes later loads throw.
    _useAssetProvider = std::move(defaultAssetProvider);
    return Engine::Task<>::CompletedTask();
}

}  // namespace OrvantaGames::Core
