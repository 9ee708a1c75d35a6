// A scene change from one small scene to another through "empty", with a module that wakes
// at once: the whole change (clean-up, the empty scene, memory release, the target's load and
// its module's wake), frames included, per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Registration.h"

namespace {

class BenchModule final : public OrvantaGames::Core::SceneModule {
    ENGINE_TYPE_NAME("Bench.SceneModule")
};

// Two small scenes (a module and a dozen plain objects) and "empty", in a scratch folder.
std::filesystem::path WriteContent() {
    auto folder = std::filesystem::temp_directory_path() / ("orvanta-scene-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes" / "empty.json") << R"({"objects": []})";
    for (const char* name : {"one", "two"}) {
        std::string objects = R"({"id": 1, "name": "Module", "components": [{"type": "Bench.SceneModule"}]})";
        for (int i = 2; i < 14; ++i) {
            objects += R"(, {"id": )" + std::to_string(i) + R"(, "name": "Prop", "parent": )" +
                       std::to_string(i > 7 ? i - 6 : 1) + "}";
        }
        std::ofstream(folder / "Scenes" / (std::string(name) + ".json")) << R"({"objects": [)" << objects << "]}";
    }
    return folder;
}

void BM_SceneChangeThroughEmpty(benchmark::State& state) {
    const auto folder = WriteContent();
    {
        Engine::HostOptions options;
        options.contentFolder = folder;
        Engine::Host host(options);
        auto manager = OrvantaGames::Core::SceneModuleManager::Instance();
        Engine::SceneManager::LoadSceneAsync("one");
        host.Step();
        (void)manager->SetupAsync({});
        int64_t frames = 0;
        bool toTwo = true;
        for (auto _ : state) {
            auto change = manager->ChangeSceneModuleAsync({}, toTwo ? "two" : "one", false);
            while (!change.IsCompleted()) {
                host.Step();
                ++frames;
            }
            if (!change.IsCompletedSuccessfully()) {
                state.SkipWithError("the change failed");
                break;
            }
            toTwo = !toTwo;
        }
        state.counters["frames/change"] =
            benchmark::Counter(static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SceneChangeThroughEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace

ENGINE_REGISTER_TYPE(BenchModule)

BENCHMARK_MAIN();
