/*
 * Times screen changes inside one open window, using content files written to a temporary folder
 * at the start of the run. The registered types give that JSON a screen record, a window record
 * and a window class to name, and the engine's resource loader reads them back. Order matters: the
 * content exists before the host starts, and the window is set up and opened on screen 1 before
 * the timed loop. GetResult is called on each change inside the loop, so an iteration covers the
 * change through to its result.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenData.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowData.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"

namespace VirtualSceneBench {

class BenchScreenData final : public OrvantaGames::Core::ScreenData {
    ENGINE_TYPE_NAME("Bench.ScreenData")
public:
    static void DescribeFields(Engine::FieldTable<BenchScreenData>& t) {
        t.Inherit<OrvantaGames::Core::ScreenData>();
        // The field name must stay equal to the "id" key that MakeContent writes into the
        // ScreenData files.
        t.Field("id", &BenchScreenData::id);
    }
    // Answers with the id read from the record, so the screen made from ScreenData/s2 has state 2,
    // the number that Change and Back are given.
    int32_t GetScreenState() const override { return id; }
    int32_t id = 0;
};

class BenchWindowData final : public OrvantaGames::Core::WindowData {
    ENGINE_TYPE_NAME("Bench.WindowData")
public:
    static void DescribeFields(Engine::FieldTable<BenchWindowData>& t) {
        t.Inherit<OrvantaGames::Core::WindowData>();
        t.Field("id", &BenchWindowData::id);
    }
    int32_t GetWindowState() const override { return id; }
    int32_t id = 0;
};

// A window whose screen changes can be asked for from outside.
class BenchWindow final : public OrvantaGames::Core::WindowBase {
    ENGINE_TYPE_NAME("Bench.Window")
public:
    // Passes a default token, so a caller has no means to cancel the change. The parameter may be
    // null, as in the push mode of the benchmark.
    Engine::Task<> Change(int32_t screen, std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> parameter) {
        return ChangeScreenAsync(Engine::CancellationToken(), screen, std::move(parameter));
    }
    Engine::Task<> Back(int32_t screen) { return BackScreenAsync(Engine::CancellationToken(), screen); }
};

}  // namespace VirtualSceneBench

// The JSON names these classes by the strings given in ENGINE_TYPE_NAME, so a renamed type has to
// be renamed in MakeContent as well.
ENGINE_REGISTER_TYPE(VirtualSceneBench::BenchScreenData)
ENGINE_REGISTER_TYPE(VirtualSceneBench::BenchWindowData)
ENGINE_REGISTER_TYPE(VirtualSceneBench::BenchWindow)

namespace {

namespace fs = std::filesystem;
using VirtualSceneBench::BenchWindow;

// Takes a path without folder or extension: "Screens/s1" becomes Resources/Screens/s1.json. The
// stream is a temporary, so the file is flushed and closed before the function returns.
void Write(const fs::path& root, const std::string& path, const std::string& text) {
    fs::path file = root / "Resources" / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A window of two screens with header, footer, input-block and back-key managers.
fs::path MakeContent() {
    // The process id keeps two runs at the same time out of each other's folder; the removal
    // clears what an earlier process with the same id may have left.
    fs::path root = fs::temp_directory_path() / ("virtual-scene-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (int id : {1, 2}) {
        const std::string s = std::to_string(id);
        Write(root, "ScreenData/s" + s, R"({"type": "Bench.ScreenData", "fields": {"id": )" + s + "}}");
        // Each screen template points at its record by asset path, so the number in s ties
        // Screens/s1 to ScreenData/s1.
        Write(root, "Screens/s" + s, R"({"objects": [{"id": 1, "name": "Screen", "components": [
            {"type": "Engine.UI.RectTransform", "id": 5},
            {"type": "OrvantaGames.Core.ScreenBase", "id": 10, "fields": {"_screenData": {"asset": "ScreenData/s)" +
                                             s + R"("}}}]}]})");
    }
    Write(root, "WindowData/w1", R"({"type": "Bench.WindowData", "fields": {"id": 1,
        "registerScreens": [{"asset": "Screens/s1"}, {"asset": "Screens/s2"}]}})");
    // Objects and components are numbered in one id space per template: "parent" 1 is the window
    // object, while the refs 20 and 30 reach the presenter components on the child objects.
    Write(root, "Windows/w1", R"({"objects": [
        {"id": 1, "name": "Window", "components": [{"type": "Engine.UI.RectTransform", "id": 5},
            {"type": "Bench.Window", "id": 10, "fields": {"_windowData": {"asset": "WindowData/w1"},
             "_headerPresenter": {"ref": 20}, "_footerPresenter": {"ref": 30}}}]},
        {"id": 2, "name": "Header", "parent": 1, "components": [{"type": "OrvantaGames.Core.HeaderPresenter", "id": 20}]},
        {"id": 3, "name": "Footer", "parent": 1, "components": [{"type": "OrvantaGames.Core.FooterPresenter", "id": 30}]}]})");
    // Here ref 3 names a whole object and ref 20 a component. The blocker starts inactive.
    Write(root, "InputBlockManager", R"({"objects": [
        {"id": 1, "name": "InputBlockManager", "components": [{"type": "OrvantaGames.Core.InputBlockManager", "id": 10,
            "fields": {"_blockObject": {"ref": 3}, "_blockCanvas": {"ref": 20}}}]},
        {"id": 2, "name": "Canvas", "parent": 1, "components": [{"type": "Engine.UI.Canvas", "id": 20}]},
        {"id": 3, "name": "Blocker", "parent": 2, "active": false}]})");
    return root;
}

// One screen change inside an open window, alternating between its two screens: with the
// ignore-push parameter (the screen left is closed; range 0), or a change that pushes the
// screen left followed by the back to it (range 1, two changes per iteration). No fades.
void BM_ScreenChange(benchmark::State& state) {
    const fs::path content = MakeContent();
    {
        Engine::HostOptions options;
        options.contentFolder = content;
        Engine::Host host(options);
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("InputBlockManager"));
        Engine::GameObject::Create("escape")->AddComponent<OrvantaGames::Core::EscapeKeyManager>();
        auto window = Engine::Instantiate(Engine::Resources::Load<BenchWindow>("Windows/w1"));
        window->SetupAsync(Engine::CancellationToken()).GetResult();
        window->OpenAsync(Engine::CancellationToken(), nullptr, 1, nullptr).GetResult();
        // Made once outside the loop and shared by the iterations, so creating it is not part of
        // the measured time.
        const auto ignorePush = OrvantaGames::Core::ScreenSetupParameter::CreateIgnorePushHistory();
        // The window opens on screen 1, so the first change has to go to 2. After that 3 - next
        // swaps the two: 3 - 2 = 1, then 3 - 1 = 2.
        int32_t next = 2;
        for (auto _ : state) {
            if (state.range(0) == 0) {
                window->Change(next, ignorePush).GetResult();
                next = 3 - next;
            } else {
                // The pair ends on screen 1 again, so each iteration starts from the same screen.
                window->Change(2, nullptr).GetResult();
                window->Back(1).GetResult();
            }
        }
        state.SetLabel(state.range(0) == 0 ? "ignore-push change" : "push then back");
    }
    // Comes after the inner scope, so the window reference and the host are gone before their
    // content files are deleted.
    fs::remove_all(content);
}
BENCHMARK(BM_ScreenChange)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->ArgName("mode");

}  // namespace

BENCHMARK_MAIN();
