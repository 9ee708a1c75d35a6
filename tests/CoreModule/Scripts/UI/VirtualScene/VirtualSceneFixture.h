#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/FooterPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/HeaderPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowData.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Support/RecordingSinks.h"

namespace VirtualSceneTesting {

// What the recording screens, windows and presenters did, in order ("11:Open", "w1:Close",
// "h1:SetScreenState(12)"), and which of their hooks fail or wait.
struct Script {
    std::vector<std::string> log;
    std::set<std::string> failing;                                    // hooks that throw
    std::map<std::string, Engine::TaskCompletionSource<>> gates;     // hooks that wait
    bool showAdvertising = false;

    static Script& Current() {
        static Script script;
        return script;
    }
    static void Reset() { Current() = Script(); }

    // Logs the hook as name, then fails or waits as scripted, then runs base.
    static Engine::Task<> Run(std::string name, std::function<Engine::Task<>()> base);
};

// Records of the tests: the ids are designer values.
class TestScreenData final : public OrvantaGames::Core::ScreenData {
    ENGINE_TYPE_NAME("Testing.TestScreenData")
public:
    static void DescribeFields(Engine::FieldTable<TestScreenData>& t) {
        t.Inherit<OrvantaGames::Core::ScreenData>();
        t.Field("screenState", &TestScreenData::screenState);
    }
    int32_t GetScreenState() const override { return screenState; }
    int32_t screenState = 0;
};

class TestWindowData final : public OrvantaGames::Core::WindowData {
    ENGINE_TYPE_NAME("Testing.TestWindowData")
public:
    static void DescribeFields(Engine::FieldTable<TestWindowData>& t) {
        t.Inherit<OrvantaGames::Core::WindowData>();
        t.Field("windowState", &TestWindowData::windowState);
    }
    int32_t GetWindowState() const override { return windowState; }
    int32_t windowState = 0;
};

// A screen that logs each hook as "<id>:<Hook>" and then runs the base hook.
class RecordingScreen final : public OrvantaGames::Core::ScreenBase {
    ENGINE_TYPE_NAME("Testing.RecordingScreen")
public:
    using ScreenBase::AnimationDisposable;
    using ScreenBase::BindDisposable;
    void Request(const ChangeScreenInfo& info) { RequestChangeScreenChange(info); }
    // The base forms of the six transition hooks (open, back, resume, hide, close, suspend).
    std::vector<Engine::Task<>> BaseTransitionHooks(Engine::CancellationToken t) {
        return {Base::OnOpenAsync(t), Base::OnBackAsync(t), Base::OnResumeAsync(t),
                Base::OnHideAsync(t), Base::OnCloseAsync(t), Base::OnSuspendAsync(t)};
    }

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken t) override { return Run("Setup", [this, t] { return Base::OnSetupAsync(t); }); }
    Engine::Task<> OnBeforeOpenAsync(Engine::CancellationToken t) override { return Run("BeforeOpen", [this, t] { return Base::OnBeforeOpenAsync(t); }); }
    Engine::Task<> OnOpenAsync(Engine::CancellationToken t) override { return Run("Open", [this, t] { return Base::OnOpenAsync(t); }); }
    Engine::Task<> OnEndOpenAsync(Engine::CancellationToken t) override { return Run("EndOpen", [this, t] { return Base::OnEndOpenAsync(t); }); }
    Engine::Task<> OnBeforeHideAsync(Engine::CancellationToken t) override { return Run("BeforeHide", [this, t] { return Base::OnBeforeHideAsync(t); }); }
    Engine::Task<> OnHideAsync(Engine::CancellationToken t) override { return Run("Hide", [this, t] { return Base::OnHideAsync(t); }); }
    Engine::Task<> OnEndHideAsync(Engine::CancellationToken t) override { return Run("EndHide", [this, t] { return Base::OnEndHideAsync(t); }); }
    Engine::Task<> OnBeforeBackAsync(Engine::CancellationToken t) override { return Run("BeforeBack", [this, t] { return Base::OnBeforeBackAsync(t); }); }
    Engine::Task<> OnBackAsync(Engine::CancellationToken t) override { return Run("Back", [this, t] { return Base::OnBackAsync(t); }); }
    Engine::Task<> OnEndBackAsync(Engine::CancellationToken t) override { return Run("EndBack", [this, t] { return Base::OnEndBackAsync(t); }); }
    Engine::Task<> OnBeforeCloseAsync(Engine::CancellationToken t) override { return Run("BeforeClose", [this, t] { return Base::OnBeforeCloseAsync(t); }); }
    Engine::Task<> OnCloseAsync(Engine::CancellationToken t) override { return Run("Close", [this, t] { return Base::OnCloseAsync(t); }); }
    Engine::Task<> OnAfterCloseAsync(Engine::CancellationToken t) override { return Run("AfterClose", [this, t] { return Base::OnAfterCloseAsync(t); }); }
    Engine::Task<> OnSuspendAsync(Engine::CancellationToken t) override { return Run("Suspend", [this, t] { return Base::OnSuspendAsync(t); }); }
    Engine::Task<> OnResumeAsync(Engine::CancellationToken t) override { return Run("Resume", [this, t] { return Base::OnResumeAsync(t); }); }
    void Bind() override {
        Script::Current().log.push_back(std::to_string(ScreenState()) + ":Bind");
        ScreenBase::Bind();
    }

private:
    using Base = OrvantaGames::Core::ScreenBase;
    Engine::Task<> Run(const char* hook, std::function<Engine::Task<>()> base);
};

// A window that logs each hook as "w<id>:<Hook>".
class RecordingWindow final : public OrvantaGames::Core::WindowBase {
    ENGINE_TYPE_NAME("Testing.RecordingWindow")
public:
    Engine::Task<> Refresh(Engine::CancellationToken token) { return RefreshScreenAsync(token); }
    Engine::Task<> Change(Engine::CancellationToken token, int32_t screen,
                          std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> parameter = nullptr) {
        return ChangeScreenAsync(token, screen, std::move(parameter));
    }
    Engine::Task<> Back(Engine::CancellationToken token, int32_t screen) { return BackScreenAsync(token, screen); }
    using WindowBase::SetupParameter;

protected:
    Engine::Task<> OnBeforeOpenAsync(Engine::CancellationToken t) override { return Run("BeforeOpen", [this, t] { return Base::OnBeforeOpenAsync(t); }); }
    Engine::Task<> OnAfterOpenAsync(Engine::CancellationToken t) override { return Run("AfterOpen", [this, t] { return Base::OnAfterOpenAsync(t); }); }
    Engine::Task<> OnBeforeSuspendAsync(Engine::CancellationToken t) override { return Run("BeforeSuspend", [this, t] { return Base::OnBeforeSuspendAsync(t); }); }
    Engine::Task<> OnSuspendAsync(Engine::CancellationToken t) override { return Run("Suspend", [this, t] { return Base::OnSuspendAsync(t); }); }
    Engine::Task<> OnAfterSuspendAsync(Engine::CancellationToken t) override { return Run("AfterSuspend", [this, t] { return Base::OnAfterSuspendAsync(t); }); }
    Engine::Task<> OnBeforeCloseAsync(Engine::CancellationToken t) override { return Run("BeforeClose", [this, t] { return Base::OnBeforeCloseAsync(t); }); }
    Engine::Task<> OnCloseAsync(Engine::CancellationToken t) override { return Run("Close", [this, t] { return Base::OnCloseAsync(t); }); }
    Engine::Task<> OnAfterCloseAsync(Engine::CancellationToken t) override { return Run("AfterClose", [this, t] { return Base::OnAfterCloseAsync(t); }); }
    Engine::Task<> OnBeforeResumeAsync(Engine::CancellationToken t) override { return Run("BeforeResume", [this, t] { return Base::OnBeforeResumeAsync(t); }); }
    Engine::Task<> OnResumeAsync(Engine::CancellationToken t) override { return Run("Resume", [this, t] { return Base::OnResumeAsync(t); }); }
    Engine::Task<> OnAfterResumeAsync(Engine::CancellationToken t) override { return Run("AfterResume", [this, t] { return Base::OnAfterResumeAsync(t); }); }
    void Bind(const Engine::Ref<OrvantaGames::Core::HeaderPresenter>&, const Engine::Ref<OrvantaGames::Core::FooterPresenter>&) override {
        Script::Current().log.push_back(Label() + ":Bind");
    }
    bool CheckShowAdvertising() override { return Script::Current().showAdvertising; }
    void OnShowInterstitialAd() override { Script::Current().log.push_back(Label() + ":ShowInterstitialAd"); }

private:
    using Base = OrvantaGames::Core::WindowBase;
    std::string Label() const { return "w" + std::to_string(GetWindowState()); }
    Engine::Task<> Run(const char* hook, std::function<Engine::Task<>()> base);
};

// Presenters that log their notifications under the label set on the template ("h1", "f1").
class RecordingHeader final : public OrvantaGames::Core::HeaderPresenter {
    ENGINE_TYPE_NAME("Testing.RecordingHeader")
public:
    static void DescribeFields(Engine::FieldTable<RecordingHeader>& t) { t.Field("_label", &RecordingHeader::_label); }
    void OnWindowDidClosed(int32_t w) override { Log("DidClosed", w); HeaderPresenter::OnWindowDidClosed(w); }
    void OnWindowDidSuspended(int32_t w) override { Log("DidSuspended", w); HeaderPresenter::OnWindowDidSuspended(w); }
    void OnWindowWillOpen(int32_t w) override { Log("WillOpen", w); HeaderPresenter::OnWindowWillOpen(w); }
    void OnWindowWillResume(int32_t w) override { Log("WillResume", w); HeaderPresenter::OnWindowWillResume(w); }
    // Adds one disposable that counts its disposal, as a subclass binding for a screen would.
    int* AddBinding();
    OrvantaGames::Core::SimpleDisposable& Bindings() { return StateDisposable; }

protected:
    void OnScreenStateChange(int32_t s) override { Log("ScreenStateChange", s); }

private:
    void Log(const char* what, int32_t value) {
        Script::Current().log.push_back(_label + ":" + what + "(" + std::to_string(value) + ")");
    }
    std::string _label = "h";
    std::vector<std::unique_ptr<int>> _counters;
};

class RecordingFooter final : public OrvantaGames::Core::FooterPresenter {
    ENGINE_TYPE_NAME("Testing.RecordingFooter")
public:
    static void DescribeFields(Engine::FieldTable<RecordingFooter>& t) { t.Field("_label", &RecordingFooter::_label); }
    void OnWindowDidClosed(int32_t w) override { Log("DidClosed", w); }
    void OnWindowDidSuspended(int32_t w) override { Log("DidSuspended", w); }
    void OnWindowWillOpen(int32_t w) override { Log("WillOpen", w); }
    void OnWindowWillResume(int32_t w) override { Log("WillResume", w); }

protected:
    void OnScreenStateChange(int32_t s) override { Log("ScreenStateChange", s); }

private:
    void Log(const char* what, int32_t value) {
        Script::Current().log.push_back(_label + ":" + what + "(" + std::to_string(value) + ")");
    }
    std::string _label = "f";
};

// A content folder of the test's own, written file by file, and an engine over it with the
// time system, the input-block and back-key managers and the two faders.
class VirtualSceneTest : public ::testing::Test {
protected:
    struct ScreenSpec {
        int32_t id;
        bool useFade = false;
    };
    struct WindowSpec {
        int32_t id;
        std::vector<ScreenSpec> screens;
        bool header = true;
        bool footer = true;
        bool screenRoot = false;
    };

    VirtualSceneTest() {
        static int counter = 0;
        Script::Reset();
        content = std::filesystem::temp_directory_path() /
                  ("virtual-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content / "Resources");
    }
    ~VirtualSceneTest() override {
        host.reset();
        Script::Reset();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    void Write(const std::string& path, const std::string& text) {
        auto file = content / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Writes the screen's record and template: "Screens/s<id>".
    std::string WriteScreen(const ScreenSpec& screen);
    // Writes the window's record, its screens and its template: "Windows/w<id>".
    std::string WriteWindow(const WindowSpec& window);
    // Writes "dat_virtual_scene_setting" listing the windows (written too).
    void WriteSetting(const std::vector<WindowSpec>& windows, bool useInitializedFader = false);

    // Starts the engine over the content written so far, with the shared services.
    void Start();
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host->Step(Frame);
    }

    // A window made from its template under an active root, set up.
    Engine::Ref<RecordingWindow> MakeWindow(const WindowSpec& plan);
    // A window manager on its own object with a window canvas, not set up yet.
    Engine::Ref<OrvantaGames::Core::WindowManager> MakeManager();

    template <class T>
    static T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    std::vector<std::string> TakeLog() {
        auto out = std::move(Script::Current().log);
        Script::Current().log.clear();
        return out;
    }

    std::size_t EscapeCount() const { return escape->Count(); }
    void PressBack() {
        host->PressBack();
        Step(2);
    }

    static constexpr float Frame = 0.125f;
    std::filesystem::path content;
    std::unique_ptr<Engine::Host> host;
    Engine::Ref<OrvantaGames::Core::EscapeKeyManager> escape;
    Engine::Ref<OrvantaGames::Core::InputBlockManager> inputBlock;
    Engine::Ref<OrvantaGames::Core::FadeManager> fadeManager;
    Engine::Ref<OrvantaGames::Core::ColorFader> sceneFader;
    Engine::Ref<OrvantaGames::Core::ColorFader> applicationFader;
    Engine::Ref<Engine::GameObject> root;
};

}  // namespace VirtualSceneTesting
