/*
 * Gives dialog tests an engine with a hand-built DialogManager, and a dialog type that writes its
 * hooks into one log. A test calls SetUpDialogs first, then Open, and moves frames with Step, Run
 * or Back while the returned task is pending. TestDialog hooks go through Log, which also throws
 * when the entry equals FailingHook, so a test picks the failing step by dialog and hook name. The
 * log and that name are statics shared by the whole test program and are cleared when a scene is
 * built.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace Testing {

// Everything the test dialogs do, in order ("A:OnSetupAsync", ...).
inline std::vector<std::string>& DialogLog() {
    // A static local of an inline function is one object for the whole program, so the dialogs and
    // the test read the same log whichever source file includes this header.
    static std::vector<std::string> log;
    return log;
}
// The hook that throws ("A:OnDidOpenedAsync"); empty: none.
inline std::string& FailingHook() {
    static std::string hook;
    return hook;
}

// Fixes its answers at construction. The item has no meaning to the manager: TestDialog copies it
// to shownItem, so a test can tell which opening's parameter reached the set-up.
struct TestParameter final : OrvantaGames::Core::IDialogParameter {
    TestParameter(bool cancel, bool background, int value = 0) : enableCancel(cancel), displayBgImage(background), item(value) {}
    OrvantaGames::Core::DialogButtonType DialogType() const override { return OrvantaGames::Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return enableCancel; }
    bool DisplayBgImage() const override { return displayBgImage; }
    bool enableCancel;
    bool displayBgImage;
    int item;
};

// The item tells apart two results of the same type; the dialog's own cancel and close results
// carry -1.
struct TestResult final : OrvantaGames::Core::IDialogResult {
    TestResult(OrvantaGames::Core::DialogResultType type, int value) : resultType(type), item(value) {}
    OrvantaGames::Core::DialogResultType DialogResultType() const override { return resultType; }
    OrvantaGames::Core::DialogResultType resultType;
    int item;
};

using TestDialogBase = OrvantaGames::Core::DialogBase<TestParameter, TestResult>;

// A dialog whose hooks log themselves and whose animations take a number of frames.
class TestDialog final : public TestDialogBase {
    ENGINE_TYPE_NAME("Testing.TestDialog")
public:
    // Takes over the base's fields, then adds the two own ones by name. Nothing else in the class
    // assigns _dialogId or _animationFrames, so without an entry here they would keep their
    // defaults, -1 and 0.
    static void DescribeFields(Engine::FieldTable<TestDialog>& t) {
        t.Inherit<TestDialogBase>();
        t.Field("_dialogId", &TestDialog::_dialogId);
        t.Field("_animationFrames", &TestDialog::_animationFrames);
    }

    int32_t DialogId() const override { return _dialogId; }
    // Hands out the same object on each call, not a copy, so a change made to it would show in
    // later cancels of this dialog.
    std::shared_ptr<TestResult> CancelValue() const override { return _cancel; }
    std::shared_ptr<TestResult> CloseValue() const override { return _close; }

    // The item the last set-up showed.
    int shownItem = -1;
    // Counted before the log entry is written, so a set-up made to fail through FailingHook still
    // adds one, while a base set-up that throws adds none.
    int setups = 0;
    Engine::Ref<OrvantaGames::Core::OrvantaButton> Close() const { return CloseButton(); }
    Engine::Ref<OrvantaGames::Core::OrvantaButton> CancelBtn() const { return CancelButton(); }

protected:
    void OnCreatedInternal() override { Log("OnCreatedInternal"); }
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override {
        // The base set-up has to end before the parameter is read. It also means that this entry
        // is logged at the end of the step, whereas the other hooks log on entry.
        auto base = TestDialogBase::OnSetupAsync(token);
        co_await base;
        shownItem = DialogParameter()->item;
        ++setups;
        Log("OnSetupAsync");
    }
    Engine::Task<> OnWillOpenAsync(Engine::CancellationToken token) override { return Hook("OnWillOpenAsync", token); }
    Engine::Task<> OnDidOpenedAsync(Engine::CancellationToken token) override { return Hook("OnDidOpenedAsync", token); }
    Engine::Task<> OnWillCloseAsync(Engine::CancellationToken token) override { return Hook("OnWillCloseAsync", token); }
    Engine::Task<> OnDidClosedAsync(Engine::CancellationToken token) override { return Hook("OnDidClosedAsync", token); }
    Engine::Task<> OnWillSuspendAsync(Engine::CancellationToken token) override { return Hook("OnWillSuspendAsync", token); }
    // The Internal steps of suspend, resume, open and close go through Animate and may last some
    // frames; the On... steps around them go through Hook, which adds no frames of its own.
    Engine::Task<> SuspendInternalAsync(Engine::CancellationToken token) override { return Animate("SuspendInternalAsync", token); }
    Engine::Task<> OnDidSuspendAsync(Engine::CancellationToken token) override { return Hook("OnDidSuspendAsync", token); }
    Engine::Task<> OnWillResumeAsync(Engine::CancellationToken token) override { return Hook("OnWillResumeAsync", token); }
    Engine::Task<> ResumeInternalAsync(Engine::CancellationToken token) override { return Animate("ResumeInternalAsync", token); }
    Engine::Task<> OnDidResumeAsync(Engine::CancellationToken token) override { return Hook("OnDidResumeAsync", token); }
    // The result is left unnamed and out of the log: the entry reads the same for whatever result
    // the action carries.
    Engine::Task<> OnActionAsync(Engine::CancellationToken token, std::shared_ptr<TestResult>) override {
        return Hook("OnActionAsync", token);
    }
    Engine::Task<> OnCancelAsync(Engine::CancellationToken token) override { return Hook("OnCancelAsync", token); }
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override { return Animate("OpenInternalAsync", token); }
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override { return Animate("CloseInternalAsync", token); }

private:
    // Cuts the name from "(Clone)" to its end, so an instance "A(Clone)" logs "A:OnSetupAsync",
    // the same text as for a template named "A". Tests can then compare plain names.
    void Log(const std::string& hook) {
        std::string name = Name();
        if (auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        const std::string entry = name + ":" + hook;
        DialogLog().push_back(entry);
        // The entry is stored before this check, so a failing hook is still the last thing in the
        // log. An empty FailingHook never matches, because an entry holds at least the colon.
        if (FailingHook() == entry) throw Engine::InvalidOperationException("hook failed: " + entry);
    }
    // Not a coroutine: the entry is written, and a chosen failure thrown, during the call itself,
    // before there is a task to await.
    Engine::Task<> Hook(const char* hook, Engine::CancellationToken token) {
        Log(hook);
        return Checked(token);
    }
    // Logs at the start, then takes _animationFrames frames.
    Engine::Task<> Animate(const char* hook, Engine::CancellationToken token) {
        // Logging comes before the token check, so an animation started with a token that is
        // already cancelled still leaves its entry.
        Log(hook);
        token.ThrowIfCancellationRequested();
        // With 0 frames the wait is skipped altogether and the step ends without giving up a
        // frame.
        if (_animationFrames > 0) {
            auto wait = Engine::DelayFrame(_animationFrames, token);
            co_await wait;
        }
    }

    int32_t _dialogId = -1;
    int32_t _animationFrames = 0;
    std::shared_ptr<TestResult> _cancel = std::make_shared<TestResult>(OrvantaGames::Core::DialogResultType::Cancel, -1);
    std::shared_ptr<TestResult> _close = std::make_shared<TestResult>(OrvantaGames::Core::DialogResultType::Close, -1);
};

// An engine over a test content folder with the back-key stack, the UI pointer slot and a
// dialog manager made as the UI template holds it: a canvas with the dialog root and a
// background image that is also its button.
class DialogScene : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so adding up frames brings no rounding: 8 steps
    // are exactly 1 second.
    static constexpr float Frame = 0.125f;

    explicit DialogScene(const char* content = "Content") {
        // Both statics outlive a test. A hook name left over from the previous one would make a
        // dialog of this test throw.
        DialogLog().clear();
        FailingHook().clear();
        Engine::HostOptions options;
        // The content name picks a folder beside this header, so a derived scene can bring other
        // templates: ReadyDialogScene passes "ContentReady".
        options.contentFolder = std::string(ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/UI/Dialog/") + content;
        options.fixedDeltaTime = Frame;
        host = std::make_unique<Engine::Host>(options);
        Engine::GameObject::Create("ui")->AddComponent<OrvantaGames::Core::UISystem>();
        keys = Engine::GameObject::Create("keys")->AddComponent<OrvantaGames::Core::EscapeKeyManager>();

        auto object = Engine::GameObject::Create("DialogManager");
        // The object stays inactive until all four references of the manager are set, so whatever
        // the manager does on activation finds them filled.
        object->SetActive(false);
        manager = object->AddComponent<OrvantaGames::Core::DialogManager>();
        auto canvasObject = Engine::GameObject::Create("DialogCanvas");
        canvasObject->transform()->SetParent(object->transform(), false);
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        auto backgroundObject = Engine::GameObject::Create("Background");
        backgroundObject->transform()->SetParent(canvasObject->transform(), false);
        backgroundObject->AddComponent<Engine::UI::RectTransform>();
        background = backgroundObject->AddComponent<Engine::UI::Image>();
        auto toolkitButton = backgroundObject->AddComponent<Engine::UI::Button>();
        backgroundButton = backgroundObject->AddComponent<OrvantaGames::Core::OrvantaButton>();
        // The background object carries the image and both buttons. OrvantaButton is tied to the
        // engine's button here, by field name, and the manager gets the image and the
        // OrvantaButton of this one object.
        DesignerFields::SetRef(*backgroundButton, "_button", *toolkitButton);
        auto rootObject = Engine::GameObject::Create("DialogRoot");
        rootObject->transform()->SetParent(canvasObject->transform(), false);
        root = rootObject->AddComponent<Engine::UI::RectTransform>();
        // The fields are found by their names as text, which the compiler does not check: renaming
        // one in DialogManager has to be followed here.
        DesignerFields::SetRef(*manager, "_backgroundImage", *background);
        DesignerFields::SetRef(*manager, "_backgroundButton", *backgroundButton);
        DesignerFields::SetRef(*manager, "_dialogRoot", *root);
        DesignerFields::SetRef(*manager, "_dialogCanvas", *canvas);
        object->SetActive(true);
    }

    // Ends the engine while the references below are still alive. Left to the members' own order,
    // the host would go last, since it is declared first and members are destroyed in reverse.
    ~DialogScene() override { host.reset(); }

    // Runs the manager's set-up to its end.
    void SetUpDialogs() {
        auto setup = manager->SetupAsync(Engine::CancellationToken::None());
        Run(setup);
        // A failed ASSERT_TRUE leaves only this helper, not the calling test. On success the log
        // is emptied, so a test's log starts with its own openings and not with the entries of the
        // set-up.
        ASSERT_TRUE(setup.IsCompletedSuccessfully());
        DialogLog().clear();
    }

    // Stops when the task completes, be it with a result or a fault, or after maxFrames without a
    // word. Callers therefore check the task's state afterwards.
    template <class T>
    void Run(const Engine::Task<T>& task, int maxFrames = 100) {
        host->RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host->Step();
    }

    // Presses and releases the back key.
    void Back() {
        // One frame sees the press and the next the release; the back action runs on the release,
        // so a single step would be too short.
        host->PressBack();
        Step(2);
    }

    // Only starts the opening and runs no frames; the caller keeps the task and moves the engine
    // on with Step or Run.
    Engine::Task<std::shared_ptr<TestResult>> Open(int32_t id, std::shared_ptr<TestParameter> parameter,
                                                   Engine::CancellationToken token = Engine::CancellationToken::None(),
                                                   Engine::Ref<Engine::UI::RectTransform> pickup = {}) {
        return manager->OpenDialogAsync<TestParameter, TestResult>(token, id, std::move(parameter), pickup);
    }

    Engine::Ref<TestDialog> Dialog(int32_t id) const { return manager->RegisteredDialog(id).As<TestDialog>(); }

    // Keeps the manager's order and strips "(Clone)" as the log does, so the names here match
    // those in the log entries.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto& dialog : manager->DialogStack()) {
            std::string name = dialog->Root()->Name();
            if (auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
            names.push_back(name);
        }
        return names;
    }

    bool CanvasShown() const { return canvas->gameObject()->ActiveSelf(); }
    bool BackgroundShown() const { return background->gameObject()->ActiveSelf(); }

    std::unique_ptr<Engine::Host> host;
    Engine::Ref<OrvantaGames::Core::EscapeKeyManager> keys;
    Engine::Ref<OrvantaGames::Core::DialogManager> manager;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<OrvantaGames::Core::OrvantaButton> backgroundButton;
    Engine::Ref<Engine::UI::RectTransform> root;
};

}  // namespace Testing
