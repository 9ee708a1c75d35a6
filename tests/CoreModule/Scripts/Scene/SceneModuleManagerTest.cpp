/*
 * Steps a host engine frame by frame to check how the manager swaps one scene's module for
 * another's. Before each test the fixture loads scene "a", sets the manager up and runs that
 * module to Execute. It then clears the shared log, so what a test reads there comes from its own
 * actions. Most tests start a change, step it to its end with Finish and then compare the task's
 * outcome, the log and Released. The input block and the scene-change camera are held during a
 * change and must be given back after success, failure and cancellation alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Time.h"
#include "tests/CoreModule/Scripts/Scene/SceneTestHost.h"

// The test scenes bring these components with them: no test here adds one by hand, so the types
// have to be known to the engine by registration.
ENGINE_REGISTER_TYPE(Testing::SceneMarker)
ENGINE_REGISTER_TYPE(Testing::RecordingModule)
ENGINE_REGISTER_TYPE(Testing::FailingModule)
ENGINE_REGISTER_TYPE(Testing::GatedModule)

namespace {

using namespace Testing;
using OrvantaGames::Core::InputBlockManager;
using OrvantaGames::Core::SceneModule;
using OrvantaGames::Core::SceneModuleManager;
using Strings = std::vector<std::string>;
using ModuleTask = Engine::Task<Engine::Ref<SceneModule>>;

// The manager (with a scene-change camera) driving the module of scene "a".
class SceneModuleManagerTest : public SceneTestBase {
protected:
    void SetUp() override {
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("SceneModuleManager"));
        manager = SceneModuleManager::Instance();
        camera = manager->transform()->Find("SceneChangeCamera")->GetComponent<Engine::Camera>();
        // The load needs a host frame to finish. Only then is there a module in "a" for the set-up
        // to pick up, which it must do without waiting for a further frame.
        Engine::SceneManager::LoadSceneAsync("a");
        host.Step();
        ASSERT_TRUE(manager->SetupAsync({}).IsCompletedSuccessfully());
        first = manager->CurrentSceneModule().Value();
        ASSERT_TRUE(first);
        host.RunFrames(3);  // Load, Setup, Execute
        ASSERT_EQ(first->CurrentStatus(), Status::Execute);
        // Drops the entries made while "a" was loaded and brought to Execute. Tests that look at
        // Log().front() or at a fixed index rely on this.
        Log().clear();
    }

    // Steps until the task ends, noting each frame whether input was blocked and the camera on.
    void Finish(const ModuleTask& task, int maxFrames = 20) {
        // Samples are taken before each step, so the first shows the state right after the call
        // that started the change. The state after the last step is not sampled; Released checks
        // that one. A task that is already complete adds no samples.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            blocked.push_back(InputBlockManager::IsBlocked());
            // A destroyed camera makes the reference false, which is recorded as "off" instead of
            // being dereferenced.
            cameraOn.push_back(camera && camera->Enabled());
            host.Step();
        }
        // A failed ASSERT leaves only this helper, not the calling test, so callers check the
        // task's outcome themselves.
        ASSERT_TRUE(task.IsCompleted());
    }
    // Needs a living camera, so it can't be used after Clear.
    bool Released() const { return !InputBlockManager::IsBlocked() && !camera->Enabled(); }
    // An empty list gives false. Otherwise a change that ended without one sampled frame would
    // pass as "blocked all the time".
    static bool All(const std::vector<bool>& v) {
        for (bool b : v) {
            if (!b) return false;
        }
        return !v.empty();
    }

    Engine::Ref<SceneModuleManager> manager;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<SceneModule> first;
    // Samples of every Finish call in a test add up here; nothing clears them in between.
    std::vector<bool> blocked, cameraOn;
};

TEST_F(SceneModuleManagerTest, AChangeCleansUpLoadsEmptyReleasesMemoryThenLoadsTheTarget) {
    // The count is read first because the expected log is relative to it. If it is 3 here, "empty"
    // must log 3 and "b" must log 4, which places exactly one collection between the two loads.
    const int collectionsBefore = Engine::GC::CollectionCount();
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "b", false);
    EXPECT_TRUE(InputBlockManager::IsBlocked());  // from the start
    Finish(change);
    ASSERT_TRUE(change.IsCompletedSuccessfully());
    auto module = change.GetResult();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->Name(), "Module");
    EXPECT_EQ(module->SceneName(), std::optional<std::string>("b"));
    EXPECT_TRUE(module->IsAlreadyAwake());
    EXPECT_EQ(manager->CurrentSceneModule().Value(), module);
    // The fixture still holds this reference, but it turns false once the module it points to is
    // destroyed.
    EXPECT_FALSE(first);
    const std::string collections = std::to_string(collectionsBefore + 1);
    // The new module is driven from the frame in which it became current.
    EXPECT_EQ(Log(), (Strings{"a/Module:endExecute(Cleanup)", "a/Module:beginCleanup(Execute)",
                              "a/Module:endCleanup(Invalid)", "a/Module:destroy", "a/Other:destroy",
                              "empty:loaded after " + std::to_string(collectionsBefore) + " collections",
                              "b:loaded after " + collections + " collections", "b/Module:beginLoad(Invalid)"}));
    EXPECT_TRUE(All(blocked));
    EXPECT_TRUE(All(cameraOn));
    EXPECT_TRUE(Released());
    // Neither "a" nor "empty" may stay loaded beside the target.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);

    // Load was already begun in the frame that ended the change, so two frames are enough for
    // Setup and Execute.
    host.RunFrames(2);
    EXPECT_EQ(module->CurrentStatus(), Status::Execute);
}

TEST_F(SceneModuleManagerTest, WithoutForceTheLoadedSceneIsOnlyReselected) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "a", false);
    ASSERT_TRUE(change.IsCompletedSuccessfully());  // at once: nothing to wait for
    EXPECT_EQ(change.GetResult(), first);
    EXPECT_EQ(first->SceneName(), std::optional<std::string>("a"));
    // An empty log proves that no hook ran and no scene was loaded: the module simply goes on
    // executing.
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(first->CurrentStatus(), Status::Execute);
    EXPECT_TRUE(Released());
}

TEST_F(SceneModuleManagerTest, WithForceTheLoadedSceneIsReloadedThroughEmpty) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "a", true);
    Finish(change);
    auto module = change.GetResult();
    ASSERT_TRUE(module);
    EXPECT_NE(module, first);
    EXPECT_FALSE(first);
    EXPECT_EQ(Log().front(), "a/Module:endExecute(Cleanup)");
    // Entries 0 to 4 are the three clean-up hooks and the two destroyed objects of "a", so index 5
    // is the first load. Only the start of the text is compared, as the collection count after it
    // varies.
    EXPECT_EQ(Log()[5].rfind("empty:loaded", 0), 0u);
}

TEST_F(SceneModuleManagerTest, ATargetWithoutAModuleOnARootObjectGivesNone) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "nomodule", false);
    Finish(change);
    ASSERT_TRUE(change.IsCompletedSuccessfully());
    // A missing module is not an error: the task succeeds and carries an empty reference.
    EXPECT_FALSE(change.GetResult());
    EXPECT_FALSE(manager->CurrentSceneModule().Value());  // the destroyed old module stays recorded
    EXPECT_TRUE(Released());
    host.RunFrames(3);
    // The scene does contain a module, but on a child. This shows that the search stops at the
    // root objects.
    auto child = Engine::SceneManager::GetActiveScene().GetRootGameObjects().front()->transform()->Find("Child");
    EXPECT_EQ(child->GetComponent<SceneModule>()->CurrentStatus(), Status::Invalid);  // nobody drives it
}

TEST_F(SceneModuleManagerTest, ATargetWhoseModuleFailsToWakeFailsTheChangeWithThatFailure) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "failing", false);
    Finish(change);
    ASSERT_TRUE(change.IsFaulted());
    EXPECT_THROW(change.GetResult(), std::runtime_error);
    EXPECT_TRUE(Released());
    // The task carries the failure and the sink receives it too, but just once.
    EXPECT_EQ(failures.Messages(), Strings{"stage data 'dat_stage_0001' is missing"});

    // The failed scene can be left: its module has no machine to clean up.
    Log().clear();
    ModuleTask leave = manager->ChangeSceneModuleAsync({}, "b", false);
    Finish(leave);
    ASSERT_TRUE(leave.IsCompletedSuccessfully());
    EXPECT_EQ(Log().front(), "failing:destroy");
    EXPECT_EQ(leave.GetResult()->SceneName(), std::optional<std::string>("b"));
}

TEST_F(SceneModuleManagerTest, CancellingWhileTheTargetWakesFailsTheChangeAndReleasesEverything) {
    Engine::CancellationTokenSource source;
    ModuleTask change = manager->ChangeSceneModuleAsync(source.Token(), "gated", false);
    // The gate is closed by the base fixture, so however many frames pass, the change stays stuck
    // in the target's wake.
    host.RunFrames(10);
    EXPECT_FALSE(change.IsCompleted());
    EXPECT_TRUE(InputBlockManager::IsBlocked());
    EXPECT_TRUE(camera->Enabled());
    // The target's module becomes current before it has woken, so callers may see a current module
    // that is not ready yet.
    EXPECT_EQ(manager->CurrentSceneModule().Value()->SceneName(), std::optional<std::string>("gated"));
    source.Cancel();
    host.Step();
    EXPECT_TRUE(change.IsCanceled());
    EXPECT_TRUE(Released());
    // The module that was still waking can be left too.
    ModuleTask leave = manager->ChangeSceneModuleAsync({}, "a", false);
    Finish(leave);
    EXPECT_TRUE(leave.IsCompletedSuccessfully());
}

TEST_F(SceneModuleManagerTest, ATargetThatWakesLaterIsWaitedFor) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "gated", false);
    host.RunFrames(6);
    EXPECT_FALSE(change.IsCompleted());
    // The wake polls this switch, so the change can go on only in a later frame. The samples
    // checked below begin here, not with the six frames before.
    GatedModule::Open = true;
    Finish(change);
    ASSERT_TRUE(change.IsCompletedSuccessfully());
    EXPECT_TRUE(change.GetResult()->IsAlreadyAwake());
    EXPECT_TRUE(All(blocked));
}

TEST_F(SceneModuleManagerTest, AnUnknownTargetFailsAfterEmptyIsLoadedAndEmptyStays) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "missing", false);
    Finish(change);
    ASSERT_TRUE(change.IsFaulted());
    EXPECT_THROW(change.GetResult(), Engine::ArgumentException);
    // The old scene is already gone when the target turns out to be unknown, so "empty" remains
    // the active scene.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "empty");
    EXPECT_TRUE(Released());
}

TEST_F(SceneModuleManagerTest, AFireAndForgetChangeReportsItsFailure) {
    manager->ChangeSceneModule("missing", false);
    host.RunFrames(10);
    // This variant returns no task, so the exception sink is the one place where the failure can
    // be seen.
    ASSERT_EQ(failures.failures.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures.failures[0]), Engine::ArgumentException);
    EXPECT_TRUE(Released());
}

TEST_F(SceneModuleManagerTest, AChangeWithACancelledTokenFailsBeforeTakingAnything) {
    ModuleTask change = manager->ChangeSceneModuleAsync(Engine::CancellationToken::Canceled(), "b", false);
    EXPECT_TRUE(change.IsCanceled());
    // One frame more, so that anything the refused change had started after all would show.
    host.Step();
    EXPECT_TRUE(Released());
    EXPECT_EQ(first->CurrentStatus(), Status::Execute);
}

TEST_F(SceneModuleManagerTest, TheCurrentModuleSeesApplicationTimeAndStillStepsAtScaleZero) {
    ModuleTask change = manager->ChangeSceneModuleAsync({}, "b", false);
    Finish(change);
    // The change returns the base type; the recorded deltas exist only on RecordingModule.
    auto module = Engine::Ref<RecordingModule>(dynamic_cast<RecordingModule*>(change.GetResult().Get()));
    OrvantaGames::Core::TimeSystem::Application()->SetLocalTimeScale(0.0f);
    host.RunFrames(4);  // Load was begun in the frame the change ended; Setup and Execute follow
    EXPECT_EQ(module->CurrentStatus(), Status::Execute);
    // Of the four frames the first runs Setup and the other three run Execute, each with a delta
    // of zero. States still advance because a step does not depend on elapsed time.
    EXPECT_EQ(module->deltas, (std::vector<float>{0, 0, 0}));
    OrvantaGames::Core::TimeSystem::Application()->SetLocalTimeScale(0.5f);
    host.Step(0.1f);
    // 0.1 s at scale 0.5 arrives as 0.05 s.
    EXPECT_FLOAT_EQ(module->deltas.back(), 0.05f);
}

TEST_F(SceneModuleManagerTest, ClearStopsDrivingAndDestroysTheCamera) {
    manager->Clear();
    EXPECT_FALSE(manager->IsSetup());
    EXPECT_FALSE(manager->CurrentSceneModule().Value());
    // The camera's destruction takes effect within a frame, so it is checked only after one.
    host.Step();
    EXPECT_FALSE(camera);
}

}  // namespace
