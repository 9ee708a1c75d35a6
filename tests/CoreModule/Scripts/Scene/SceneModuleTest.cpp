/*
 * Tests a single scene module by calling its UpdateFrame directly, with no manager in play. Make
 * adds a module to a new object, and Run takes it to Execute and clears the log, so that a test
 * sees just the hooks that follow. Two clocks matter: UpdateFrame moves the module's state
 * machine, while host.Step moves engine work such as frame waits, scene loads and deferred
 * destruction. Tests that need both call them in a deliberate order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Scene/SceneManager.h"
#include "tests/CoreModule/Scripts/Scene/SceneTestHost.h"

namespace {

using namespace Testing;
using OrvantaGames::Core::SceneModule;
using Strings = std::vector<std::string>;

class SceneModuleTest : public SceneTestBase {
protected:
    template <class M = RecordingModule>
    Engine::Ref<M> Make(const std::string& name = "Solo") {
        // Waking begins as soon as the component is added. A RecordingModule is awake when this
        // returns, whereas a GatedModule still waits for its switch.
        return Engine::GameObject::Create(name)->AddComponent<M>();
    }
    // Brings a module to Execute.
    void Run(const Engine::Ref<RecordingModule>& module) {
        // One update each for Load, Setup and Execute. A fourth would change no state but would
        // add another delta.
        for (int i = 0; i < 3; ++i) module->UpdateFrame(0.016f);
        Log().clear();
    }
};

TEST_F(SceneModuleTest, DefaultHooksStepLoadSetupExecuteOnePerUpdate) {
    auto module = Make();
    EXPECT_TRUE(module->IsAlreadyAwake());
    EXPECT_EQ(module->CurrentStatus(), Status::Invalid);
    std::vector<Status> seen;
    for (int i = 0; i < 5; ++i) {
        module->UpdateFrame(0.016f);
        seen.push_back(module->CurrentStatus());
    }
    EXPECT_EQ(seen, (std::vector<Status>{Status::Load, Status::Setup, Status::Execute, Status::Execute, Status::Execute}));
    EXPECT_EQ(Log(), (Strings{"Untitled/Solo:beginLoad(Invalid)", "Untitled/Solo:endLoad(Setup)",
                              "Untitled/Solo:beginSetup(Load)", "Untitled/Solo:endSetup(Execute)",
                              "Untitled/Solo:beginExecute(Setup)"}));
    // The update hook runs in the same update as the begin hook.
    EXPECT_EQ(module->deltas.size(), 3u);
}

TEST_F(SceneModuleTest, CleanupRunsThroughCleanupToInvalidOverTwoUpdates) {
    auto module = Make();
    Run(module);
    auto cleanup = module->CleanupAsync({});
    // The request only sets the next key. The state itself changes in the next update, so the
    // module is still in Execute here.
    EXPECT_EQ(module->StateMachine()->NextKey().Value(), Status::Cleanup);
    module->UpdateFrame(0.016f);
    EXPECT_EQ(module->CurrentStatus(), Status::Cleanup);
    // Entering Cleanup is not enough; the task waits until the status is Invalid.
    EXPECT_FALSE(cleanup.IsCompleted());
    module->UpdateFrame(0.016f);
    EXPECT_TRUE(cleanup.IsCompletedSuccessfully());
    EXPECT_EQ(module->CurrentStatus(), Status::Invalid);
    EXPECT_EQ(Log(), (Strings{"Untitled/Solo:endExecute(Cleanup)", "Untitled/Solo:beginCleanup(Execute)",
                              "Untitled/Solo:endCleanup(Invalid)"}));
    // Already Invalid: completes at once, requests nothing.
    EXPECT_TRUE(module->CleanupAsync({}).IsCompletedSuccessfully());
    // Had the second call requested a state, this update would have entered it.
    module->UpdateFrame(0.016f);
    EXPECT_EQ(module->CurrentStatus(), Status::Invalid);
}

TEST_F(SceneModuleTest, CleanupWithACancelledTokenFailsAtOnceAndRequestsNothing) {
    auto module = Make();
    Run(module);
    auto cleanup = module->CleanupAsync(Engine::CancellationToken::Canceled());
    EXPECT_TRUE(cleanup.IsCanceled());
    // A pending request would be carried out by this update, so staying in Execute proves that
    // there was none.
    module->UpdateFrame(0.016f);
    EXPECT_EQ(module->CurrentStatus(), Status::Execute);
}

TEST_F(SceneModuleTest, CleanupBeforeTheMachineExistsFailsWithANamedError) {
    auto module = Make<GatedModule>("Waking");
    // The state machine is created only after the wake, and the closed gate holds the wake back.
    ASSERT_FALSE(module->StateMachine());
    auto cleanup = module->CleanupAsync({});
    ASSERT_TRUE(cleanup.IsFaulted());
    try {
        cleanup.GetResult();
        // Reached only if GetResult did not throw, which would otherwise let the test pass without
        // checking anything.
        FAIL();
    } catch (const Engine::InvalidOperationException& e) {
        // The message has to name the object, so that a log with many modules shows which one was
        // used too early.
        EXPECT_NE(std::string(e.what()).find("'Waking'"), std::string::npos) << e.what();
    }
}

TEST_F(SceneModuleTest, AnOverriddenCleanupKeepsTheModuleInCleanupUntilItsWorkIsDone) {
    RecordingModule::HoldCleanup = true;
    auto module = Make();
    Run(module);
    auto cleanup = module->CleanupAsync({});
    module->UpdateFrame(0.016f);  // no manager here: the test drives the module
    for (int i = 0; i < 3; ++i) {
        // Both calls are needed: the host polls the held clean-up work, and the update would carry
        // out a request for Invalid if that work had made one.
        host.Step();
        module->UpdateFrame(0.016f);
    }
    EXPECT_EQ(module->CurrentStatus(), Status::Cleanup);
    EXPECT_FALSE(cleanup.IsCompleted());
    RecordingModule::ReleaseCleanup = true;
    host.Step();  // the work ends and requests Invalid
    module->UpdateFrame(0.016f);
    EXPECT_TRUE(cleanup.IsCompletedSuccessfully());
}

TEST_F(SceneModuleTest, DestroyingARunningModuleEndsItsStatusThenCallsTheDestroyHook) {
    auto module = Make();
    Run(module);
    auto cleanup = module->CleanupAsync({});  // waiting for Invalid
    Engine::DestroyImmediate(module->gameObject());
    // Execute ends directly into Invalid. The Cleanup that was requested but not yet entered is
    // skipped, so no cleanup hook appears in the log.
    EXPECT_EQ(Log(), (Strings{"Untitled/Solo:endExecute(Invalid)", "Untitled/Solo:destroy"}));
    // Destruction brings the module to Invalid, which is what the waiting task needs, so it
    // succeeds and is not left hanging.
    EXPECT_TRUE(cleanup.IsCompletedSuccessfully());
}

TEST_F(SceneModuleTest, AModuleDestroyedWhileWakingStillRunsItsDestroyHookAndReportsNothing) {
    auto module = Make<GatedModule>();
    host.RunFrames(2);
    // Unlike DestroyImmediate this is carried out during the next host step, while the wake is
    // still waiting on its token.
    Engine::Destroy(module->gameObject());
    host.Step();
    EXPECT_EQ(Log(), Strings{"gated:destroy"});
    // The wake that was cut short counts as cancelled, not as failed, so the sink stays empty.
    EXPECT_TRUE(failures.failures.empty());
}

TEST_F(SceneModuleTest, AFailedWakeIsKeptOnTheModuleAndReportedOnce) {
    Engine::Debug::SetLoggerEnabled(false);  // the exception channel does not depend on the logger
    auto module = Make<FailingModule>();
    host.RunFrames(3);
    EXPECT_FALSE(module->IsAlreadyAwake());
    EXPECT_FALSE(module->StateMachine());
    ASSERT_TRUE(module->AwakeFailure());
    // The stored exception keeps its original type and can be rethrown by whoever asks for it
    // later.
    EXPECT_THROW(std::rethrow_exception(module->AwakeFailure()), std::runtime_error);
    EXPECT_EQ(failures.Messages(), Strings{"stage data 'dat_stage_0001' is missing"});
    module->UpdateFrame(0.016f);  // nothing to drive
    EXPECT_EQ(module->CurrentStatus(), Status::Invalid);
    Engine::Debug::SetLoggerEnabled(true);
}

TEST_F(SceneModuleTest, AdditiveScenesAreKeptFoundAndRemoved) {
    auto module = Make();
    EXPECT_FALSE(module->FindAdditiveScene("extra").IsValid());
    // The last argument decides whether the loaded scene also becomes the active one: false leaves
    // the active scene alone, true switches to it further down.
    auto load = module->AdditiveSceneAsync({}, "extra", false);
    host.Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    Engine::Scene extra = load.GetResult();
    EXPECT_EQ(module->FindAdditiveScene("extra"), extra);
    EXPECT_NE(Engine::SceneManager::GetActiveScene(), extra);
    auto remove = module->RemoveSceneAsync({}, "extra");
    host.Step();
    EXPECT_TRUE(remove.IsCompletedSuccessfully());
    EXPECT_FALSE(module->FindAdditiveScene("extra").IsValid());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("extra").IsValid());
    EXPECT_TRUE(module->RemoveSceneAsync({}, "extra").IsCompletedSuccessfully());  // not there: nothing

    auto active = module->AdditiveSceneAsync({}, "extra", true);
    host.Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), active.GetResult());
    // The scene is already loaded at this point, yet the token is still honoured and the call ends
    // cancelled.
    EXPECT_TRUE(module->AdditiveSceneAsync(Engine::CancellationToken::Canceled(), "extra", true).IsCanceled());
}

}  // namespace
