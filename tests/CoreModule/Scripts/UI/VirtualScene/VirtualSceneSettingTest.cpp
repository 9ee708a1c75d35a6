#include <gtest/gtest.h>

#include "CoreModule/Scripts/UI/VirtualScene/VirtualSceneSetting.h"
#include "Engine/Core/Exception.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/AsyncOperationTask.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/CoreModule/Scripts/UI/VirtualScene/VirtualSceneFixture.h"

ENGINE_REGISTER_TYPE(VirtualSceneTesting::TestScreenData)
ENGINE_REGISTER_TYPE(VirtualSceneTesting::TestWindowData)
ENGINE_REGISTER_TYPE(VirtualSceneTesting::RecordingScreen)
ENGINE_REGISTER_TYPE(VirtualSceneTesting::RecordingWindow)
ENGINE_REGISTER_TYPE(VirtualSceneTesting::RecordingHeader)
ENGINE_REGISTER_TYPE(VirtualSceneTesting::RecordingFooter)

namespace VirtualSceneTesting {

using OrvantaGames::Core::ColorFader;
using OrvantaGames::Core::FadeManager;

Engine::Task<> Script::Run(std::string name, std::function<Engine::Task<>()> base) {
    auto& script = Current();
    script.log.push_back(name);
    if (script.failing.count(name)) throw Engine::InvalidOperationException(name + " failed");
    if (auto it = script.gates.find(name); it != script.gates.end()) {
        Engine::Task<> gate = it->second.Task();
        co_await gate;
    }
    co_await base();
}

Engine::Task<> RecordingScreen::Run(const char* hook, std::function<Engine::Task<>()> base) {
    return Script::Run(std::to_string(ScreenState()) + ":" + hook, std::move(base));
}

Engine::Task<> RecordingWindow::Run(const char* hook, std::function<Engine::Task<>()> base) {
    return Script::Run(Label() + ":" + hook, std::move(base));
}

int* RecordingHeader::AddBinding() {
    _counters.push_back(std::make_unique<int>(0));
    int* counter = _counters.back().get();
    StateDisposable.Add(Engine::Disposable::Create([counter] { ++*counter; }));
    return counter;
}

std::string VirtualSceneTest::WriteScreen(const ScreenSpec& screen) {
    const std::string id = std::to_string(screen.id);
    Write("ScreenData/s" + id, R"({"type": "Testing.TestScreenData", "fields": {"screenState": )" + id +
                                   R"(, "useFade": )" + (screen.useFade ? "true" : "false") + "}}");
    Write("Screens/s" + id, R"({"objects": [{"id": 1, "name": "Screen)" + id +
                                R"(", "components": [{"type": "Engine.UI.RectTransform", "id": 5},
        {"type": "Testing.RecordingScreen", "id": 10, "fields": {"_screenData": {"asset": "ScreenData/s)" + id +
                                R"("}}}]}]})");
    return "Screens/s" + id;
}

std::string VirtualSceneTest::WriteWindow(const WindowSpec& window) {
    const std::string id = std::to_string(window.id);
    std::string screens;
    for (const auto& screen : window.screens) {
        if (!screens.empty()) screens += ", ";
        screens += R"({"asset": ")" + WriteScreen(screen) + R"("})";
    }
    Write("WindowData/w" + id, R"({"type": "Testing.TestWindowData", "fields": {"windowState": )" + id +
                                   R"(, "registerScreens": [)" + screens + "]}}");
    std::string fields = R"("_windowData": {"asset": "WindowData/w)" + id + R"("})";
    if (window.header) fields += R"(, "_headerPresenter": {"ref": 20})";
    if (window.footer) fields += R"(, "_footerPresenter": {"ref": 30})";
    if (window.screenRoot) fields += R"(, "_screenRoot": {"ref": 45})";
    Write("Windows/w" + id, R"({"objects": [
        {"id": 1, "name": "Window)" + id + R"(", "components": [{"type": "Engine.UI.RectTransform", "id": 5},
            {"type": "Testing.RecordingWindow", "id": 10, "fields": {)" + fields + R"(}}]},
        {"id": 2, "name": "Header", "parent": 1, "components": [{"type": "Testing.RecordingHeader", "id": 20, "fields": {"_label": "h)" +
                                id + R"("}}]},
        {"id": 3, "name": "Footer", "parent": 1, "components": [{"type": "Testing.RecordingFooter", "id": 30, "fields": {"_label": "f)" +
                                id + R"("}}]},
        {"id": 4, "name": "ScreenRoot", "parent": 1, "components": [{"type": "Engine.UI.RectTransform", "id": 45}]}]})");
    return "Windows/w" + id;
}

void VirtualSceneTest::WriteSetting(const std::vector<WindowSpec>& windows, bool useInitializedFader) {
    std::string list;
    for (const auto& window : windows) {
        if (!list.empty()) list += ", ";
        list += R"({"asset": ")" + WriteWindow(window) + R"("})";
    }
    Write("dat_virtual_scene_setting", R"({"type": "OrvantaGames.Core.VirtualSceneSetting", "fields": {"windowBasePrefabs": [)" +
                                           list + R"(], "useInitializedFader": )" +
                                           (useInitializedFader ? "true" : "false") +
                                           R"(, "initializedFadeColor": {"r": 0, "g": 0, "b": 1, "a": 1}}})");
}

namespace {
Engine::Ref<ColorFader> MakeFader(const char* name) {
    auto go = Engine::GameObject::Create(name);
    go->AddComponent<Engine::UI::RectTransform>();
    auto canvas = go->AddComponent<Engine::UI::Canvas>();
    go->AddComponent<Engine::UI::Image>();
    auto fader = go->AddComponent<ColorFader>();
    Testing::DesignerFields::SetRef(*fader, "_canvas", *canvas);
    return fader;
}
}  // namespace

void VirtualSceneTest::Start() {
    Write("InputBlockManager", R"({"objects": [
  {"id": 1, "name": "InputBlockManager", "components": [{"type": "OrvantaGames.Core.InputBlockManager", "id": 10,
                   "fields": {"_blockObject": {"ref": 3}, "_blockCanvas": {"ref": 20}}}]},
  {"id": 2, "name": "Canvas", "parent": 1, "components": [{"type": "Engine.UI.Canvas", "id": 20}]},
  {"id": 3, "name": "Blocker", "parent": 2, "active": false}]})");
    Engine::HostOptions options;
    options.contentFolder = content;
    host = std::make_unique<Engine::Host>(options);
    Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();
    inputBlock = Engine::Instantiate(Engine::Resources::Load<OrvantaGames::Core::InputBlockManager>("InputBlockManager"));
    escape = Engine::GameObject::Create("escape")->AddComponent<OrvantaGames::Core::EscapeKeyManager>();
    sceneFader = MakeFader("sceneFader");
    applicationFader = MakeFader("applicationFader");
    fadeManager = Engine::GameObject::Create("fade")->AddComponent<FadeManager>();
    Testing::DesignerFields::SetRef(*fadeManager, "_sceneFader", *sceneFader);
    Testing::DesignerFields::SetRef(*fadeManager, "_applicationFader", *applicationFader);
    root = Engine::GameObject::Create("root");
}

Engine::Ref<RecordingWindow> VirtualSceneTest::MakeWindow(const WindowSpec& plan) {
    auto prototype = Engine::Resources::Load<RecordingWindow>(WriteWindow(plan));
    EXPECT_TRUE(prototype);
    auto window = Engine::Instantiate(prototype, root->transform());
    auto setup = window->SetupAsync(Engine::CancellationToken());
    EXPECT_TRUE(setup.IsCompletedSuccessfully());
    return window;
}

Engine::Ref<OrvantaGames::Core::WindowManager> VirtualSceneTest::MakeManager() {
    auto go = Engine::GameObject::Create("WindowManager");
    auto canvas = go->AddComponent<Engine::UI::Canvas>();
    auto manager = go->AddComponent<OrvantaGames::Core::WindowManager>();
    Testing::DesignerFields::SetRef(*manager, "_windowCanvas", *canvas);
    return manager;
}

namespace {

using OrvantaGames::Core::ScreenBase;
using OrvantaGames::Core::VirtualSceneSetting;

class VirtualSceneSettingTest : public VirtualSceneTest {};

TEST_F(VirtualSceneSettingTest, LoadsItsWindowTemplatesAsComponentsOfTheirRootsInArrayOrder) {
    WriteSetting({{2, {{21}, {22}}}, {1, {{11}}}}, true);
    Start();
    auto setting = Engine::Resources::Load<VirtualSceneSetting>("dat_virtual_scene_setting");
    ASSERT_TRUE(setting);
    ASSERT_EQ(setting->windowBasePrefabs.size(), 2u);
    EXPECT_EQ(setting->windowBasePrefabs[0]->GetWindowState(), 2);
    EXPECT_EQ(setting->windowBasePrefabs[1]->GetWindowState(), 1);
    EXPECT_TRUE(setting->useInitializedFader);
    EXPECT_EQ(setting->initializedFadeColor, Engine::Color(0, 0, 1, 1));
    auto data = Engine::Resources::Load<OrvantaGames::Core::WindowData>("WindowData/w2");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->registerScreens.size(), 2u);
    EXPECT_EQ(data->registerScreens[1]->ScreenState(), 22);
    EXPECT_EQ(data->fadeDuration, 0.2f);
}

TEST_F(VirtualSceneSettingTest, AsynchronousLoadChecksTheTypeAndGivesNoneForAnotherOne) {
    WriteSetting({});
    Write("not_a_setting", R"({"type": "Testing.TestScreenData", "fields": {"screenState": 3}})");
    Start();
    auto right = Engine::ToTask(Engine::Resources::LoadAsync<VirtualSceneSetting>("dat_virtual_scene_setting"));
    auto wrong = Engine::ToTask(Engine::Resources::LoadAsync<VirtualSceneSetting>("not_a_setting"));
    auto missing = Engine::ToTask(Engine::Resources::LoadAsync<VirtualSceneSetting>("no_such_record"));
    Step();
    EXPECT_TRUE(Await(right).As<VirtualSceneSetting>());
    EXPECT_FALSE(Await(wrong));
    EXPECT_FALSE(Await(missing));
}

TEST_F(VirtualSceneSettingTest, RecordDefaultsAreTheDesignersStartingValues) {
    Write("ScreenData/bare", R"({"type": "Testing.TestScreenData", "fields": {}})");
    Start();
    auto data = Engine::Resources::Load<TestScreenData>("ScreenData/bare");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->useFade);
    EXPECT_EQ(data->fadeDuration, 0.2f);
    EXPECT_EQ(data->fadeColor, Engine::Color(242.0f / 255.0f, 191.0f / 255.0f, 148.0f / 255.0f, 1.0f));
}

}  // namespace
}  // namespace VirtualSceneTesting
