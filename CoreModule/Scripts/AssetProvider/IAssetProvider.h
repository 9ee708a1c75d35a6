#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldCodec.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The seam through which designer-made assets (data records, object templates, sprites,
// sounds) are loaded by resource path: relative to a resource folder, without extension.
//
// The typed operations are templates over the engine asset type T; an implementation
// provides them through the untyped operations below, which take the test "is a T" and give
// each asset already viewed as a T (or none where it is not one).
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    // Every asset under the folder, in the engine's order, each viewed as a T or none where it
    // is not one; none (not an empty list) when the folder holds no assets.
    template <class T>
    std::optional<std::vector<Engine::Ref<T>>> LoadAllAsset(std::string_view assetFolderPath) {
        auto found = LoadAllAssetCore(assetFolderPath, &Engine::detail::Accepts<T>);
        if (!found) return std::nullopt;
        std::vector<Engine::Ref<T>> out;
        out.reserve(found->size());
        for (const auto& asset : *found) out.push_back(As<T>(asset));
        return out;
    }

    // The asset at the path viewed as a T, or none.
    template <class T>
    Engine::Task<Engine::Ref<T>> LoadAsset(Engine::CancellationToken token, std::string assetPath) {
        return Typed<T>(LoadAssetCore(std::move(token), std::move(assetPath), &Engine::detail::Accepts<T>));
    }

    // One entry per path, in path order, each the asset viewed as a T or none. The list must
    // be given.
    template <class T>
    Engine::Task<std::vector<Engine::Ref<T>>> LoadAssets(Engine::CancellationToken token,
                                                         std::optional<std::vector<std::string>> assetPathList) {
        return TypedList<T>(LoadAssetsCore(std::move(token), std::move(assetPathList), &Engine::detail::Accepts<T>));
    }

protected:
    virtual std::optional<std::vector<Engine::Ref<Engine::Object>>> LoadAllAssetCore(std::string_view assetFolderPath,
                                                                                  Engine::ObjectFilter accepts) = 0;
    virtual Engine::Task<Engine::Ref<Engine::Object>> LoadAssetCore(Engine::CancellationToken token, std::string assetPath,
                                                                Engine::ObjectFilter accepts) = 0;
    virtual Engine::Task<std::vector<Engine::Ref<Engine::Object>>> LoadAssetsCore(
        Engine::CancellationToken token, std::optional<std::vector<std::string>> assetPathList,
        Engine::ObjectFilter accepts) = 0;

private:
    template <class T>
    static Engine::Ref<T> As(const Engine::Ref<Engine::Object>& asset) {
        return Engine::Ref<T>(Engine::detail::FromObject<T>(asset.Get()));
    }
    template <class T>
    static Engine::Task<Engine::Ref<T>> Typed(Engine::Task<Engine::Ref<Engine::Object>> load) {
        co_return As<T>(co_await load);
    }
    template <class T>
    static Engine::Task<std::vector<Engine::Ref<T>>> TypedList(Engine::Task<std::vector<Engine::Ref<Engine::Object>>> load) {
        std::vector<Engine::Ref<Engine::Object>> found = co_await load;
        std::vector<Engine::Ref<T>> out;
        out.reserve(found.size());
        for (const auto& asset : found) out.push_back(As<T>(asset));
        co_return out;
    }
};

}  // namespace OrvantaGames::Core
