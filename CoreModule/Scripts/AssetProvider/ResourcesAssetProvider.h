#pragma once

#include "CoreModule/Scripts/AssetProvider/IAssetProvider.h"

namespace OrvantaGames::Core {

// Loads from the engine's resource folders; keeps no state and no cache, so every call goes
// to the engine again.
//
// LoadAsset and LoadAssets fail at once with OperationCanceledException when the token is
// already cancelled; the token is not looked at again, so a load in progress always
// completes. LoadAssets loads one path after another. A missing asset gives none, never a
// failure; a missing path list fails LoadAssets with ArgumentNullException.
class ResourcesAssetProvider final : public IAssetProvider {
public:
    ResourcesAssetProvider() = default;

protected:
    std::optional<std::vector<Engine::Ref<Engine::Object>>> LoadAllAssetCore(std::string_view assetFolderPath,
                                                                          Engine::ObjectFilter accepts) override;
    Engine::Task<Engine::Ref<Engine::Object>> LoadAssetCore(Engine::CancellationToken token, std::string assetPath,
                                                        Engine::ObjectFilter accepts) override;
    Engine::Task<std::vector<Engine::Ref<Engine::Object>>> LoadAssetsCore(
        Engine::CancellationToken token, std::optional<std::vector<std::string>> assetPathList,
        Engine::ObjectFilter accepts) override;
};

}  // namespace OrvantaGames::Core
