#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "CoreModule/Scripts/Scene/AdvertisingSceneModule.h"
#include "Engine/Core/Find.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using OrvantaGames::Core::AdvertisingSceneModule;
using OrvantaGames::Core::SceneModule;

// The headless start-up on the project's content: a new host, the advertising test scene
// loaded as the first scene, frames run until its module is in Execute. Each run has a fresh
// save store. The label gives the frames the start-up took.
void BM_StartUp(benchmark::State& state) {
    // The save store on the temporary folder: its durable writes are part of the start-up.
    const fs::path data = fs::temp_directory_path() / ("start-up-bench-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        {
            Engine::HostOptions options;
            options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
            options.dataFolder = data;
            Engine::Host host(options);
            Engine::SceneManager::LoadSceneAsync("advertising");
            frames = 0;
            bool running = host.RunUntil(
                [&] {
                    ++frames;
                    auto module = Engine::FindObjectOfType<AdvertisingSceneModule>();
                    return module && module->CurrentStatus() == SceneModule::Status::Execute;
                },
                100000);
            if (!running) state.SkipWithError("the start-up did not reach Execute");
        }
        Engine::Debug::SetLoggerEnabled(true);
    }
    fs::remove_all(data);
    state.SetLabel(std::to_string(frames) + " frames");
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
