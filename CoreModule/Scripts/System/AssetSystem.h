#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/IAssetProvider.h"
#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The one service through which setting records, numbered records and folders of records
// are loaded by resource path. Every load goes to the provider handed to SetupAsync,
// unchanged: no cache, no reference counting, no rewriting of paths. A missing record is no
// failure here; the provider's answer (none) reaches the caller. Loads before the set-up
// fail with NullReferenceException. Main thread only.
class AssetSystem final : public SceneRelatedBehaviour<AssetSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.AssetSystem")

public:
    AssetSystem() = default;

    // A cancelled task, leaving the provider unset, when the token is already cancelled;
    // otherwise keeps the provider and gives a completed task.
    Engine::Task<> SetupAsync(Engine::CancellationToken token, std::shared_ptr<IAssetProvider> defaultAssetProvider);

    // The provider's load of the record at the path. Throws OperationCanceledException in
    // the call, without asking the provider, when the token is already cancelled.
    template <class T>
    Engine::Task<Engine::Ref<T>> LoadAssetAsync(Engine::CancellationToken token, std::string assetPath) {
        token.ThrowIfCancellationRequested();
        return Provider().template LoadAsset<T>(std::move(token), std::move(assetPath));
    }

    // The provider's load of every path, in order; the same check first.
    template <class T>
    Engine::Task<std::vector<Engine::Ref<T>>> LoadAssetAsync(Engine::CancellationToken token,
                                                             std::optional<std::vector<std::string>> assetPathList) {
        token.ThrowIfCancellationRequested();
        return Provider().template LoadAssets<T>(std::move(token), std::move(assetPathList));
    }

    // The provider's synchronous load of a whole folder (none for a folder without assets).
    template <class T>
    std::optional<std::vector<Engine::Ref<T>>> LoadAllAssets(std::string_view assetPath) {
        return Provider().template LoadAllAsset<T>(assetPath);
    }

    bool HasProvider() const noexcept { return static_cast<bool>(_useAssetProvider); }

private:
    IAssetProvider& Provider() const {
        if (!_useAssetProvider) throw Engine::NullReferenceException("AssetSystem has no asset provider; set it up first.");
        return *_useAssetProvider;
    }

    std::shared_ptr<IAssetProvider> _useAssetProvider;
};

}  // namespace OrvantaGames::Core
