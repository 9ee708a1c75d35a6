/*
 * Loads, replaces and unloads stage scenes through the manager on a real engine host, with small
 * stages from a content folder. Each test starts a change as a task, steps frames until it ends,
 * then compares the loaded scenes, the current stage and the count of behaviour set-ups. The main
 * rule tested is that at most one stage is loaded, even when a change fails, is cancelled or is
 * overtaken by another. The manager may also be destroyed while a change is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Manager/RenderSettingManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Volume.h"
#include "Engine/Render/VolumeProfile.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/AsyncOperationTask.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/EscapeGame/Stage.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace Testing {
// A world behaviour of the test stages that counts its set-ups.
class CountingBehaviour final : public OrvantaGames::Brimwald::InteractiveBehaviour {
    ENGINE_TYPE_NAME("Testing.CountingBehaviour")
public:
    bool EvaluateSystemLogic() const override { return false; }
    void Setup() override {
        // The base set-up still runs, so the behaviour acts as a normal one apart from the count.
        InteractiveBehaviour::Setup();
        ++setups;
    }
    // Static because the instances come from loaded stages, and the count must outlive them when a
    // stage is unloaded. It is therefore shared by all tests and needs the reset in SetUp.
    static inline int setups = 0;
};
}  // namespace Testing

// Registered so that stage content can create the behaviour by its type name. No test adds it in
// code.
ENGINE_REGISTER_TYPE(Testing::CountingBehaviour)

namespace {

using namespace OrvantaGames::Brimwald;
using Stage_ = Constants::StageType;

Engine::HostOptions StageContent() {
    Engine::HostOptions options;
    // The two parts are joined as adjacent string literals, so ORVANTA_SOURCE_DIR has to be
    // defined as a quoted string.
    options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Scripts/Manager/Content";
    return options;
}

class InteractiveObjectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CountingBehaviour::setups = 0;
        auto load = Engine::SceneManager::LoadSceneAsync("empty");
        // The load must be done after this one frame, since the objects created next belong in the
        // loaded scene.
        host.Step(0.125f);
        ASSERT_TRUE(load.IsDone());
        auto systemObject = Engine::GameObject::Create("GameSystem");
        gameSystem = systemObject->AddComponent<BrimwaldGameSystem>();
        auto graph = Testing::MakeRecord<CameraCutSettingData>();
        // An empty graph record is enough here, as these tests do not follow camera cuts.
        Testing::DesignerFields::SetRef(*gameSystem, "_cameraCutSettingData", *graph);
        Engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        manager = Engine::GameObject::Create("InteractiveObjectManager")->AddComponent<InteractiveObjectManager>();
        // The list holds the edge cases on purpose. Type 0 appears twice, and the first entry, at
        // (1, 2, 3), must win over (9, 9, 9). Type 1 has no angles, type 2 has only its type, and
        // Area4 has no entry at all.
        Testing::DesignerFields::Set(
            *manager, "_stagePositionInfos",
            Engine::Json::Parse(R"([{"_stageType":0,"_position":{"x":1,"y":2,"z":3},"_angles":{"x":0,"y":90,"z":0}},
                                    {"_stageType":1,"_position":{"x":-5,"y":0,"z":0}},
                                    {"_stageType":0,"_position":{"x":9,"y":9,"z":9}},
                                    {"_stageType":2}])"));
    }

    // Runs the change to its end (at most 30 frames).
    Engine::Task<> Run(Engine::Task<> task) {
        // Thirty frames of 0.125 s are 3.75 s at most. A task that is still running is handed back
        // as it is, so the caller has to check how it ended.
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) host.Step(0.125f);
        return task;
    }
    std::vector<std::string> LoadedStages() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
            auto scene = Engine::SceneManager::GetSceneAt(i);
            // Searching backwards from position 0 can match only at the very start, so this keeps
            // names that begin with "stage_" and leaves out the "empty" scene.
            if (scene.Name().rfind("stage_", 0) == 0) out.push_back(scene.Name());
        }
        return out;
    }
    void ExpectCurrent(Stage_ stageType) {
        ASSERT_TRUE(manager->CurrentStage());
        EXPECT_EQ(manager->CurrentStage()->StageType(), stageType);
        // The scene number comes from the actual stage number, not the enum value, because a stage
        // type such as Title shows the scene of another type.
        EXPECT_EQ(manager->CurrentStage()->gameObject()->GetScene().Name(),
                  "stage_" + std::to_string(Constants::GetActualStageTypeInt(stageType)));
    }

    Engine::Host host{StageContent()};
    Engine::Ref<BrimwaldGameSystem> gameSystem;
    Engine::Ref<InteractiveObjectManager> manager;
};

TEST_F(InteractiveObjectManagerTest, TheFirstChangeLoadsPlacesAndSetsUpTheStage) {
    auto task = manager->ChangeStageAsync({}, Stage_::Area2);
    // Already true before any frame has run: the change counts as under way from the call itself.
    EXPECT_TRUE(manager->IsChanging());
    ASSERT_TRUE(Run(std::move(task)).IsCompletedSuccessfully());
    EXPECT_EQ(LoadedStages(), (std::vector<std::string>{"stage_1"}));
    ExpectCurrent(Stage_::Area2);
    EXPECT_EQ(manager->CurrentStage()->transform()->Position(), Engine::Vector3(-5, 0, 0));
    EXPECT_EQ(Testing::CountingBehaviour::setups, 1);
    EXPECT_FALSE(manager->IsChanging());
    // The stage's render settings are applied in its set-up.
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::GetFogMode(), Engine::FogMode::Linear);
    EXPECT_EQ(Engine::RenderSettings::FogEndDistance(), 40.0f);
    EXPECT_EQ(Engine::RenderSettings::FogColor(), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(Engine::RenderSettings::GetAmbientMode(), Engine::AmbientMode::Flat);
    EXPECT_EQ(Engine::RenderSettings::AmbientLight(), Engine::Color(0.5f, 0.25f, 0.125f, 1));
}

TEST_F(InteractiveObjectManagerTest, TitleShowsSceneZeroPlacedByTheFirstArea1EntryAndKeepsTheLastRenderSettings) {
    // Area2 comes first so that there are applied render settings to keep. Its fog end of 40 must
    // survive the change to Title.
    ASSERT_TRUE(Run(manager->ChangeStageAsync({}, Stage_::Area2)).IsCompletedSuccessfully());
    ASSERT_TRUE(Run(manager->ChangeStageAsync({}, Stage_::Title)).IsCompletedSuccessfully());
    EXPECT_EQ(LoadedStages(), (std::vector<std::string>{"stage_0"}));
    ASSERT_TRUE(manager->CurrentStage());
    EXPECT_EQ(manager->CurrentStage()->transform()->Position(), Engine::Vector3(1, 2, 3));
    // Compared with a tolerance, as the angle is read back from a computed rotation and may differ
    // slightly from 90.
    EXPECT_NEAR(manager->CurrentStage()->transform()->EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(Engine::RenderSettings::FogEndDistance(), 40.0f);  // stage 0 has no record
}

TEST_F(InteractiveObjectManagerTest, TheSameStageTwiceIsLoadedAnewAndSetUpAgain) {
    ASSERT_TRUE(Run(manager->ChangeStageAsync({}, Stage_::Area2)).IsCompletedSuccessfully());
    // This reference turns empty once its object is destroyed, which proves that the stage was
    // loaded anew and not just set up a second time.
    auto first = manager->CurrentStage();
    ASSERT_TRUE(Run(manager->ChangeStageAsync({}, Stage_::Area2)).IsCompletedSuccessfully());
    EXPECT_FALSE(first);  // the old stage object is gone
    EXPECT_EQ(LoadedStages(), (std::vector<std::string>{"stage_1"}));
    EXPECT_EQ(Testing::CountingBehaviour::setups, 2);
    ASSERT_TRUE(Run(manager->UnloadStageAsync({})).IsCompletedSuccessfully());
    EXPECT_TRUE(LoadedStages().empty());
    EXPECT_FALSE(manager->CurrentStage());
    EXPECT_TRUE(manager->UnloadStageAsync({}).IsCompletedSuccessfully());  // nothing loaded: at once
}

TEST_F(InteractiveObjectManagerTest, AStageWithoutRootOrPlacementFailsByNameAndLeavesNothingLoaded) {
    struct Case {
        Stage_ stage;
        const char* named;
    };
    // Area3 has a placement entry, so its failure concerns the scene and must name stage_2. Area4
    // has no entry, so the message must name the stage type instead.
    const Case cases[] = {{Stage_::Area3, "stage_2"}, {Stage_::Area4, "Area4"}};
    for (const auto& c : cases) {
        auto task = Run(manager->ChangeStageAsync({}, c.stage));
        // Asserted first because the checks on the message sit in the catch block, which would be
        // skipped without notice if GetResult did not throw.
        ASSERT_TRUE(task.IsFaulted()) << c.named;
        try {
            task.GetResult();
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << "[" << e.what() << "]";
        }
        EXPECT_TRUE(LoadedStages().empty());
        EXPECT_FALSE(manager->CurrentStage());
        // The flag must be cleared after a failure too. The loop relies on it, as the second case
        // starts its change on the same manager.
        EXPECT_FALSE(manager->IsChanging());
    }
}

TEST_F(InteractiveObjectManagerTest, CancellingDuringTheLoadUnloadsWhatThatChangeLoaded) {
    Engine::CancellationTokenSource source;
    auto task = manager->ChangeStageAsync(source.Token(), Stage_::Area2);
    source.Cancel();  // the engine's load is under way
    // Cancelling does not end the task at once: the engine's load runs on, and the change has to
    // wait for it before it can unload what was loaded.
    EXPECT_FALSE(task.IsCompleted());
    task = Run(std::move(task));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(LoadedStages().empty());
    EXPECT_FALSE(manager->CurrentStage());
    // The load finished, but the cancelled stage never reached its set-up.
    EXPECT_EQ(Testing::CountingBehaviour::setups, 0);
}

TEST_F(InteractiveObjectManagerTest, AChangeOutlivingItsManagerTouchesNothingOfIt) {
    // The manager destroyed while its change waits for the engine's load (0 frames) or for
    // the frames after the set-up (1), as when the application quits during a change; then
    // the change's token is cancelled.
    for (int frames : {0, 1}) {
        // Adds the frame count to any failure message, so the two cases can be told apart.
        SCOPED_TRACE(frames);
        if (frames > 0) SetUp();  // a new manager for the second case
        Engine::CancellationTokenSource source;
        auto task = manager->ChangeStageAsync(source.Token(), Stage_::Area2);
        for (int i = 0; i < frames; ++i) host.Step(0.125f);
        // Checks that the case is a real one: a change already finished here would not outlive its
        // manager.
        ASSERT_FALSE(task.IsCompleted());
        // Destroyed at once, without waiting for the end of the frame, so that the manager is
        // already gone when the cancellation reaches the change.
        Engine::DestroyImmediate(manager->gameObject());
        source.Cancel();
        task = Run(std::move(task));
        EXPECT_TRUE(task.IsCanceled());
    }
}

TEST_F(InteractiveObjectManagerTest, ACancelledChangeIsWaitedForByTheNextAndOneStageStaysLoaded) {
    ASSERT_TRUE(Run(manager->ChangeStageAsync({}, Stage_::Area2)).IsCompletedSuccessfully());
    Engine::CancellationTokenSource source;
    auto cancelled = manager->ChangeStageAsync(source.Token(), Stage_::Title);
    source.Cancel();  // during the unload of stage 1
    // Started while the cancelled change is still winding down, with no frame between. It has to
    // wait for that one, or two stages could be loaded together.
    auto next = manager->ChangeStageAsync({}, Stage_::Area2);
    std::vector<std::vector<std::string>> loaded;
    for (int i = 0; i < 30 && !next.IsCompleted(); ++i) {
        host.Step(0.125f);
        // Adds a list only when it differs from the last, so many frames in the same state count
        // once. The expected trace is no stage, then stage_1: stage_0 must never appear, as the
        // change to Title was cancelled before its load.
        if (loaded.empty() || loaded.back() != LoadedStages()) loaded.push_back(LoadedStages());
        EXPECT_LE(LoadedStages().size(), 1u);
    }
    EXPECT_TRUE(cancelled.IsCanceled());
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    ExpectCurrent(Stage_::Area2);
    EXPECT_EQ(loaded, (std::vector<std::vector<std::string>>{{}, {"stage_1"}}));
}

TEST_F(InteractiveObjectManagerTest, RenderSettingManagerSetUpAndVolumeProfiles) {
    auto renderSettings = Engine::GameObject::Create("render")->AddComponent<OrvantaGames::Core::RenderSettingManager>();
    // No frame is stepped here, so the set-up has to finish within the call, while a token that is
    // already cancelled must give a cancelled task.
    EXPECT_TRUE(renderSettings->SetupAsync({}).IsCompletedSuccessfully());
    EXPECT_TRUE(renderSettings->SetupAsync(Engine::CancellationToken::Canceled()).IsCanceled());

    auto object = Engine::GameObject::Create("stage");
    auto stage = object->AddComponent<Stage>();
    auto volume = object->AddComponent<Engine::Volume>();
    auto defaultProfile = Engine::VolumeProfile::Create("default");
    auto special = Engine::VolumeProfile::Create("special");
    Testing::DesignerFields::SetRef(*stage, "_volume", *volume);
    Testing::DesignerFields::SetRef(*stage, "_defaultProfile", *defaultProfile);
    stage->SetOverrideProfile(special);
    EXPECT_EQ(volume->Profile().Get(), special.Get());
    // An empty override means a return to the default profile, not a volume without one.
    stage->SetOverrideProfile({});
    EXPECT_EQ(volume->Profile().Get(), defaultProfile.Get());
}

}  // namespace
