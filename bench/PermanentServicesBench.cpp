// Cost of the permanent services' main paths, as wall time per call:
//  - one progress record write: a score change in a record of 25 entries, which rewrites
//    the whole record to the durable save store before the call returns;
//  - one full set-up of the services from their templates on a fresh engine (user with the
//    save store, assets, time, localisation, reward, score, inventory and trophy), with a
//    save store that already holds a record for every service, as at a later launch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames::Core;

// A data folder of its own, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : _folder(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(_folder);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    const fs::path& Path() const { return _folder; }

private:
    fs::path _folder;
};

std::unique_ptr<Engine::Host> MakeHost(const fs::path& dataFolder) {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
    options.dataFolder = dataFolder;
    return std::make_unique<Engine::Host>(options);
}

void Create(const char* name) {
    Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(std::string("PermanentFeature/") + name));
}

void BM_GameScoreWriteOf25Entries(benchmark::State& state) {
    BenchFolder folder("orvanta-score-bench");
    auto host = MakeHost(folder.Path());
    Create("UserSystem");
    Create("GameScoreSystem");
    GameScoreSystem& score = *GameScoreSystem::Instance();
    score.SetupAsync({}).GetResult();
    for (int32_t key = 0; key < 25; ++key) score.SaveScore(key, 1);
    int64_t value = 1;
    for (auto _ : state) {
        score.SaveScore(static_cast<int32_t>(value % 25), value + 1);  // always a change
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameScoreWriteOf25Entries)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SetUpServices() {
    for (const char* name : {"UserSystem", "LocalizeSystem", "AssetSystem", "TimeSystem", "RewardSystem",
                             "GameScoreSystem", "InventorySystem", "TrophySystem"}) {
        Create(name);
    }
    UserSystem::Instance()->SetupAsync({}).GetResult();
    AssetSystem::Instance()->SetupAsync({}, std::make_shared<ResourcesAssetProvider>()).GetResult();
    TimeSystem::Instance()->Setup();
    Localize::LocalizeSystem::Instance()->SetupAsync({}).GetResult();
    RewardSystem::Instance()->SetupAsync({}).GetResult();
    GameScoreSystem::Instance()->SetupAsync({}).GetResult();
    InventorySystem::Instance()->SetupAsync({}).GetResult();
    TrophySystem::Instance()->SetupAsync({}).GetResult();
}

void BM_FullServiceSetupFromTemplates(benchmark::State& state) {
    BenchFolder folder("orvanta-setup-bench");
    {
        // An earlier launch leaves a record behind for every service.
        auto host = MakeHost(folder.Path());
        SetUpServices();
        for (int32_t key = 0; key < 25; ++key) {
            GameScoreSystem::Instance()->SaveScore(key, key);
            InventorySystem::Instance()->SaveProduct(key, 1);
        }
        RewardSystem::Instance()->SaveReward(1, 1, false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto host = MakeHost(folder.Path());
        state.ResumeTiming();
        SetUpServices();
        benchmark::DoNotOptimize(GameScoreSystem::Instance()->GetScore(24));
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullServiceSetupFromTemplates)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
