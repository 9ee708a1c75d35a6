/*
 * Answers IAssetProvider requests from memory, so tests can load without resource files or running
 * frames. Add fills the table, which needs a current engine Runtime to take the asset. The
 * protected overrides log a request before looking anything up, then pass what they find through
 * Pick, so an asset of the wrong type looks the same as a missing one.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/IAssetProvider.h"
#include "Engine/Core/Runtime.h"

namespace Testing {

// An asset provider over a table of assets made in the test, recording every call. Loads
// end at once; a path listed in failing fails its load.
class FakeAssetProvider final : public OrvantaGames::Core::IAssetProvider {
public:
    // Makes an asset owned by the running engine and serves it at path.
    template <class T>
    Engine::Ref<T> Add(const std::string& path, std::unique_ptr<T> asset) {
        // The pointer is taken first because the move below leaves the unique_ptr empty.
        T* raw = asset.get();
        Engine::detail::Runtime::Current().AdoptAsset(std::move(asset));
        assets[path] = Engine::Ref<Engine::Object>(raw);
        return Engine::Ref<T>(raw);
    }

    std::map<std::string, Engine::Ref<Engine::Object>> assets;
    // Consulted by the single-asset load; list and folder loads do not look at it.
    std::vector<std::string> failing;
    std::vector<std::string> calls;

protected:
    std::optional<std::vector<Engine::Ref<Engine::Object>>> LoadAllAssetCore(std::string_view folder,
                                                                          Engine::ObjectFilter accepts) override {
        calls.push_back("all:" + std::string(folder));
        std::vector<Engine::Ref<Engine::Object>> out;
        for (auto& [path, asset] : assets) {
            // rfind at position 0 is a prefix test: "Reward/" matches "Reward/dat_reward_0001". A
            // refused asset still adds an empty reference, so nullopt means that no path matched.
            if (path.rfind(std::string(folder), 0) == 0) out.emplace_back(Pick(asset, accepts));
        }
        if (out.empty()) return std::nullopt;
        return out;
    }
    Engine::Task<Engine::Ref<Engine::Object>> LoadAssetCore(Engine::CancellationToken, std::string path,
                                                        Engine::ObjectFilter accepts) override {
        calls.push_back("one:" + path);
        using Result = Engine::Task<Engine::Ref<Engine::Object>>;
        // Checked before the table, so a path that is both added and failing fails, through the
        // task and not by a throw.
        for (const auto& f : failing) {
            if (f == path) return Result::FromException(std::make_exception_ptr(std::runtime_error("cannot load " + path)));
        }
        auto it = assets.find(path);
        return Result::FromResult(it == assets.end() ? Engine::Ref<Engine::Object>() : Pick(it->second, accepts));
    }
    Engine::Task<std::vector<Engine::Ref<Engine::Object>>> LoadAssetsCore(
        Engine::CancellationToken, std::optional<std::vector<std::string>> paths, Engine::ObjectFilter accepts) override {
        calls.push_back("list");
        std::vector<Engine::Ref<Engine::Object>> out;
        // No list counts as an empty one. A missing path keeps its place as an empty reference,
        // and a repeated path is answered each time.
        for (const auto& path : paths.value_or(std::vector<std::string>{})) {
            auto it = assets.find(path);
            out.push_back(it == assets.end() ? Engine::Ref<Engine::Object>() : Pick(it->second, accepts));
        }
        return Engine::Task<std::vector<Engine::Ref<Engine::Object>>>::FromResult(std::move(out));
    }

private:
    static Engine::Ref<Engine::Object> Pick(const Engine::Ref<Engine::Object>& asset, Engine::ObjectFilter accepts) {
        // The null check comes first, so the filter is not called with a null asset.
        return asset && accepts(asset.Get()) ? asset : Engine::Ref<Engine::Object>();
    }
};

}  // namespace Testing
