#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"

#include "Engine/Core/Exception.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace OrvantaGames::Core {

namespace {
// A task that ends when the engine reports the request done.
Engine::Task<> WhenDone(const Engine::ResourceRequest& request) {
    Engine::TaskCompletionSource<> done;
    request.OnCompleted([done]() mutable { done.TrySetResult(); });
    return done.Task();
}

// One asynchronous load: the asset of the path that accepts takes, or none.
Engine::Task<Engine::Ref<Engine::Object>> LoadOne(std::string path, Engine::ObjectFilter accepts) {
    Engine::ResourceRequest request = Engine::Resources::LoadAsync(path, accepts);
    co_await WhenDone(request);
    co_return Engine::Ref<Engine::Object>(Engine::detail::PickReferenceTarget(request.Asset().Get(), accepts));
}

Engine::Task<std::vector<Engine::Ref<Engine::Object>>> LoadInTurn(std::vector<std::string> paths,
                                                                  Engine::ObjectFilter accepts) {
    std::vector<Engine::Ref<Engine::Object>> result;
    result.reserve(paths.size());
    for (const std::string& path : paths) result.push_back(co_await LoadOne(path, accepts));
    co_return result;
}
}  // namespace

std::optional<std::vector<Engine::Ref<Engine::Object>>> ResourcesAssetProvider::LoadAllAssetCore(
    std::string_view assetFolderPath, Engine::ObjectFilter accepts) {
    std::vector<Engine::Ref<Engine::Object>> loaded = Engine::Resources::LoadAll(assetFolderPath);
    if (loaded.empty()) return std::nullopt;
    std::vector<Engine::Ref<Engine::Object>> result;
    result.reserve(loaded.size());
    for (const auto& asset : loaded) {
        result.emplace_back(Engine::detail::PickReferenceTarget(asset.Get(), accepts));
    }
    return result;
}

Engine::Task<Engine::Ref<Engine::Object>> ResourcesAssetProvider::LoadAssetCore(Engine::CancellationToken token,
                                                                            std::string assetPath,
                                                                            Engine::ObjectFilter accepts) {
    if (token.IsCancellationRequested()) return Engine::Task<Engine::Ref<Engine::Object>>::FromCanceled(token);
    return LoadOne(std::move(assetPath), accepts);
}

Engine::Task<std::vector<Engine::Ref<Engine::Object>>> ResourcesAssetProvider::LoadAssetsCore(
    Engine::CancellationToken token, std::optional<std::vector<std::string>> assetPathList,
    Engine::ObjectFilter accepts) {
    using Result = Engine::Task<std::vector<Engine::Ref<Engine::Object>>>;
    if (token.IsCancellationRequested()) return Result::FromCanceled(token);
    if (!assetPathList) {
        return Result::FromException(std::make_exception_ptr(Engine::ArgumentNullException("assetPathList")));
    }
    return LoadInTurn(std::move(*assetPathList), accepts);
}

}  // namespace OrvantaGames::Core
