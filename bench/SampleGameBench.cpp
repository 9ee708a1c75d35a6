// The sample game on the project's content, headless and without drawing: the start-up from
// a new host until the title screen has opened (before its animation), the change from the
// title to the game screen with the stage load, one frame of logic on DungeonStart with
// nothing tapped, and the whole play-through script.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/Find.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/VirtualCameraBrain.h"
#include "Engine/Scene/SceneManager.h"
#include "Player/Extensions.h"
#include "Player/SceneQueries.h"
#include "Player/Script.h"
#include "Player/ScriptRunner.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Manager/InteractiveObjectManager.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames;

// The current screen's type name, or "".
std::string CurrentScreen() {
    // The manager, its window and the window's screen can each be absent. All three cases give "",
    // so this can be polled from the first frame on, before any screen is open.
    auto manager = Core::WindowManager::Instance();
    if (!manager) return {};
    auto window = manager->CurrentActiveWindow().Value();
    auto screen = window ? window->CurrentActiveScreen().Value() : Engine::Ref<Core::ScreenBase>();
    return screen ? std::string(screen->GetTypeName()) : std::string();
}

// False both when no such object exists yet and when it or one of its parents is inactive, so
// callers can poll for it.
bool ButtonShown(const char* name) {
    auto object = Brimwald::Player::FindSceneObject(name);
    return object && object->ActiveInHierarchy();
}

// A missing object makes this do nothing; the failure then shows up in the wait that follows. An
// object that is found must carry an OrvantaButton.
void Click(const char* path) {
    auto object = Brimwald::Player::FindSceneObject(path);
    if (object) object->GetComponent<Core::OrvantaButton>()->SimulateClick();
}

// One run of the sample on a host of its own, with a fresh save folder.
class Sample {
public:
    // The folder name holds only the process id, so every Sample in the process uses the same
    // folder. At most one may be alive at a time, and each starts by clearing what was left there.
    Sample() : _data(fs::temp_directory_path() / ("sample-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(_data);
        Engine::HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
        options.dataFolder = _data;
        _host = std::make_unique<Engine::Host>(options);
        // This only starts the load; it goes on during the frames that the waiting methods run.
        Engine::SceneManager::LoadSceneAsync("game");
    }
    ~Sample() {
        // The host goes first, so nothing is using the save folder when it is deleted. The logger
        // is a process-wide switch and is left on for whatever runs next.
        _host.reset();
        Engine::Debug::SetLoggerEnabled(true);
        fs::remove_all(_data);
    }

    Engine::Host& Host() { return *_host; }
    // The frame limit keeps a condition that never comes true from hanging the benchmark; the
    // callers report a false result as an error.
    bool Until(const std::function<bool()>& done, int32_t frames = 2000) { return _host->RunUntil(done, frames); }
    bool ToTitle() { return Until([] { return CurrentScreen() == "OrvantaGames.Brimwald.TitleScreen"; }); }
    // The title's buttons show once its animation has ended.
    bool ToTitleButtons() { return ToTitle() && Until([] { return ButtonShown("Start"); }); }
    bool ToGameScreen() {
        return Until([] {
            // The screen being open is not enough: the stage change must also have ended and left
            // an Area2 stage in place. The null tests come first because this is polled while the
            // manager and stage may not exist.
            auto stages = Brimwald::InteractiveObjectManager::Instance();
            return CurrentScreen() == "OrvantaGames.Brimwald.GameScreen" && stages && !stages->IsChanging() &&
                   stages->CurrentStage() && stages->CurrentStage()->StageType() == Brimwald::Constants::StageType::Area2;
        });
    }
    // The first tutorial closed and the camera at rest on DungeonStart.
    bool ToDungeonStart() {
        if (!Until([] { return ButtonShown("Tutorial/Close"); })) return false;
        // The condition is never true, so this runs its full 30 frames and its result is ignored.
        _host->RunUntil([] { return false; }, 30);  // its open animation
        Click("Tutorial/Close");
        return Until([] {
            auto dialogs = Core::DialogManager::Instance();
            auto cameras = Brimwald::CameraManager::Instance();
            auto cut = cameras ? cameras->CurrentCamera().Value() : Engine::Ref<Brimwald::CameraCut>();
            // The current cut can already be DungeonStart while a camera is still blending towards
            // it, so one blending brain is enough to keep waiting.
            for (auto& brain : Engine::FindObjectsOfType<Engine::VirtualCameraBrain>()) {
                if (brain->IsBlending()) return false;
            }
            return dialogs && !dialogs->IsOpen() && cut &&
                   cut->CameraCutType() == Brimwald::Constants::CameraCutType::DungeonStart;
        });
    }

private:
    fs::path _data;
    std::unique_ptr<Engine::Host> _host;
};

// Goal: under 50 ms.
void BM_SampleStartUpToTheTitle(benchmark::State& state) {
    for (auto _ : state) {
        auto sample = std::make_unique<Sample>();
        if (!sample->ToTitle()) state.SkipWithError("the title screen did not open");
        // Tearing down the host and deleting the folder are not timed, but the Sample's
        // construction is, as part of the start-up.
        state.PauseTiming();
        sample.reset();
        state.ResumeTiming();
    }
}

// Goal: under 20 ms.
void BM_SampleTitleToTheGameScreenWithItsStage(benchmark::State& state) {
    for (auto _ : state) {
        // Everything up to the visible title buttons is set-up and is not timed; the clock starts
        // just before the click.
        state.PauseTiming();
        auto sample = std::make_unique<Sample>();
        if (!sample->ToTitleButtons()) state.SkipWithError("the title's buttons did not show");
        state.ResumeTiming();
        Click("Start");
        if (!sample->ToGameScreen()) state.SkipWithError("the game screen did not open on stage 1");
        state.PauseTiming();
        sample.reset();
        state.ResumeTiming();
    }
}

// Goal: under 50 µs.
void BM_SampleLogicFrameOnDungeonStart(benchmark::State& state) {
    Sample sample;
    // After an error reported here, the timed loop below runs no iterations.
    if (!sample.ToTitleButtons()) state.SkipWithError("the title's buttons did not show");
    Click("Start");
    if (!sample.ToGameScreen() || !sample.ToDungeonStart()) state.SkipWithError("the game did not come to DungeonStart");
    // One game is stepped throughout, so its time moves on from iteration to iteration instead of
    // starting afresh.
    for (auto _ : state) sample.Host().Step();
}

void BM_SamplePlayThrough(benchmark::State& state) {
    // The script is read once, outside the timing. The runner is built, run and destroyed inside
    // the loop, so all three count towards the result.
    const auto steps = Brimwald::Player::LoadScript(ORVANTA_SOURCE_DIR "/Assets/Scripts/playthrough.play");
    for (auto _ : state) {
        Brimwald::Player::RunOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
        Brimwald::Player::ScriptRunner runner(options);
        Brimwald::Player::AddGameExtensions(runner);
        if (!runner.Run(steps).succeeded) state.SkipWithError("the play-through failed");
    }
}

}  // namespace

BENCHMARK(BM_SampleStartUpToTheTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleTitleToTheGameScreenWithItsStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleLogicFrameOnDungeonStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SamplePlayThrough)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
