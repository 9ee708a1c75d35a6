#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"

namespace {

// A content folder with one template: a chain of `depth` objects, each the parent of the next.
class ChainContent {
public:
    explicit ChainContent(int64_t depth) {
        _folder = std::filesystem::temp_directory_path() / ("hierarchy-bench-" + std::to_string(depth));
        std::filesystem::create_directories(_folder / "Resources");
        std::ofstream(_folder / "ProjectSettings.json") << R"({"layers": {"0": "Default"}})";
        std::ofstream file(_folder / "Resources" / "Chain.json");
        file << "{\"objects\": [\n";
        for (int64_t i = 1; i <= depth; ++i) {
            file << "{\"id\": " << i << ", \"name\": \"n" << i << "\"";
            if (i > 1) file << ", \"parent\": " << i - 1;
            file << (i < depth ? "},\n" : "}\n");
        }
        file << "]}\n";
    }
    ~ChainContent() { std::filesystem::remove_all(_folder); }
    Engine::HostOptions Options() const {
        Engine::HostOptions options;
        options.contentFolder = _folder;
        return options;
    }

private:
    std::filesystem::path _folder;
};

// Reading and placing the template (a fresh engine each time, so nothing comes from the cache).
void BM_LoadChainTemplate(benchmark::State& state) {
    ChainContent content(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine::Host host(content.Options());
            state.ResumeTiming();
            auto root = Engine::Resources::Load<Engine::GameObject>("Chain");
            benchmark::DoNotOptimize(root.Get());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadChainTemplate)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Placing a live copy of the loaded chain, then destroying it.
void BM_InstantiateAndDestroyChain(benchmark::State& state) {
    ChainContent content(state.range(0));
    Engine::Host host(content.Options());
    auto prototype = Engine::Resources::Load<Engine::GameObject>("Chain");
    for (auto _ : state) {
        auto copy = Engine::Instantiate(prototype);
        Engine::DestroyImmediate(copy);
    }
}
BENCHMARK(BM_InstantiateAndDestroyChain)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
