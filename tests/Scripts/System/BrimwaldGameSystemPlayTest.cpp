/*
 * Drives camera moves between the cuts of a small graph and checks four things after each: the cut
 * shown, its settings, the saved position, and the sounds and input block that go with it. SetUp
 * launches the scene, the tests may then alter the save or launch another scene, and StartGame
 * reads the saved position. Plain moves take effect within the ChangeCamera call, while a stage
 * change saves at once but switches the cut some frames later, so those tests have to run frames
 * until the input block ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "tests/Scripts/GamePlayFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Kind = Constants::ChangeCameraCutType;
using OrvantaGames::Core::SaveManager;

// DungeonStart leads forward to BatMirror (a stage change) and TreasureAndRedGhost (no
// settings), left to VioletGhost; BatMirror leads forward to DirtyGrave.
constexpr const char* CutGraph = R"({"relatedCameraDataList":[
    {"targetCutType":1,"forwardCutTypeList":[2,4],"leftCutType":3},
    {"targetCutType":2,"forwardCutTypeList":[5],"changeStage":true},
    {"targetCutType":3,"rightCutType":1},
    {"targetCutType":5}]})";

class CameraMovesTest : public Testing::GamePlayFixture {
protected:
    // Launches without starting the game, so that a test can still write a saved position first.
    void SetUp() override { Launch(WorldScene()); }
    static Scene WorldScene() {
        Scene scene;
        // TreasureAndRedGhost is a cut the camera has, but CutGraph has no entry with it as
        // target. It can be shown and yet has no settings.
        scene.cuts = {Cut::DungeonStart, Cut::BatMirror, Cut::VioletGhost, Cut::TreasureAndRedGhost, Cut::DirtyGrave};
        scene.cutGraph = CutGraph;
        return scene;
    }
    std::string SavedCamera() const { return SaveManager::Instance()->GetStringValue(System::CameraSaveKey); }
    void SaveCamera(const std::string& json) const { SaveManager::Instance()->SetStringValue(System::CameraSaveKey, json); }
    Cut CurrentSettings() const {
        auto settings = system->CurrentCameraData().Value();
        // None means that the current cut has no settings, so this can differ from CurrentCut.
        return settings ? settings->targetCutType : Cut::None;
    }
};

TEST_F(CameraMovesTest, ANewGameStartsAtDungeonStartAndSavesIt) {
    StartGame();
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_EQ(CurrentSettings(), Cut::DungeonStart);
    EXPECT_EQ(SavedCamera(), R"({"cameraCutType":1,"stageType":1})");
}

TEST_F(CameraMovesTest, ASavedPositionIsRestoredAndADamagedOneFallsBackToTheStart) {
    struct Case {
        const char* saved;
        Cut expected;
        bool reported;
    };
    const Case cases[] = {
        {R"({"cameraCutType":3,"stageType":1})", Cut::VioletGhost, false},
        {R"({"cameraCutType":3,"stageType":99})", Cut::VioletGhost, false},  // the stage follows the cut
        {R"({"cameraCutType":99,"stageType":1})", Cut::DungeonStart, true},  // no such cut
        {R"({"cameraCutType":4,"stageType":1})", Cut::DungeonStart, true},   // a cut without settings
    };
    for (const auto& c : cases) {
        // Each case needs its own launch, because the start of the previous game has already
        // rewritten the saved position.
        Launch(WorldScene());
        SaveCamera(c.saved);
        Testing::RecordingExceptionSink sink;
        StartGame();
        EXPECT_EQ(CurrentCut(), c.expected) << c.saved;
        EXPECT_EQ(!sink.Messages().empty(), c.reported) << c.saved;
        // The start writes back the position it settled on: a saved stage of 99 and a saved cut of
        // 99 both end with stageType 1 and a cut that exists.
        EXPECT_EQ(SavedCamera(), "{\"cameraCutType\":" + std::to_string(static_cast<int>(c.expected)) + ",\"stageType\":1}");
    }
}

TEST_F(CameraMovesTest, RefusedMovesChangeAndSaveNothing) {
    StartGame();
    const std::string before = SavedCamera();
    Testing::RecordingExceptionSink sink;
    // DungeonStart is in no forward list, so there is no cut to go back to.
    EXPECT_FALSE(system->ChangeCamera(Cut::VioletGhost, Kind::Back));
    EXPECT_FALSE(system->ChangeCamera(Cut::DirtyGrave, Kind::Forward));  // not reachable from here
    EXPECT_TRUE(sink.Messages().empty());
    {
        // VioletGhost is the left neighbour of DungeonStart, so here it is the Event status that
        // refuses the move. The scope withdraws the status at the end of the block.
        System::ChangeGameStatusScope event(Status::Event);
        EXPECT_FALSE(system->ChangeCamera(Cut::VioletGhost, Kind::Normal));
    }
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_EQ(SavedCamera(), before);
}

TEST_F(CameraMovesTest, AMoveToACutTheCameraLacksIsRefusedAndReportedBeforeAnythingIsSaved) {
    Scene scene = WorldScene();
    // CutGraph still has an entry for VioletGhost, so the refusal comes from the camera and not
    // from the graph.
    scene.cuts = {Cut::DungeonStart, Cut::BatMirror, Cut::TreasureAndRedGhost};  // no VioletGhost object
    Launch(scene);
    StartGame();
    Testing::RecordingExceptionSink sink;
    EXPECT_FALSE(system->ChangeCamera(Cut::VioletGhost, Kind::Normal));
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_EQ(CurrentSettings(), Cut::DungeonStart);
    EXPECT_EQ(SavedCamera(), R"({"cameraCutType":1,"stageType":1})");
}

TEST_F(CameraMovesTest, AMoveToACutWithoutSettingsSavesNothingAndLeavesNoSettings) {
    StartGame();
    EXPECT_TRUE(system->ChangeCamera(Cut::TreasureAndRedGhost, Kind::Forward));
    EXPECT_EQ(CurrentCut(), Cut::TreasureAndRedGhost);
    EXPECT_EQ(system->CurrentCameraData().Value(), nullptr);
    // The save stays on cut 1. A saved cut 4 would be reported and dropped at the next start, as
    // the restore test shows.
    EXPECT_EQ(SavedCamera(), R"({"cameraCutType":1,"stageType":1})");
    EXPECT_EQ(SoundingCount(Se::Click02), 1);
    // Without settings every cut is allowed, and back has a target.
    EXPECT_TRUE(system->CanCameraBack());
    // Cut 4 has no entry of its own; the way back comes from DungeonStart, whose forward list
    // holds it.
    system->BackCamera();
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
}

TEST_F(CameraMovesTest, AForwardMoveIntoAStageChangingCutSavesFirstAndSwitchesWhenBlack) {
    StartGame();
    Step(30);  // the start's sounds have ended
    ASSERT_TRUE(system->ChangeCamera(Cut::BatMirror, Kind::Forward));
    EXPECT_EQ(SavedCamera(), R"({"cameraCutType":2,"stageType":1})");
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    // Until the screen is black the old cut stays; then the new one, with footsteps at 0,
    // 0.35 and 0.7 s, and no click.
    std::vector<float> footstepTimes;
    // Negative until the switch has been seen. It is set before the footsteps are counted in the
    // same frame, so a step sounding right at the switch is measured as 0.
    float switchedAt = -1.0f;
    int footsteps = 0;
    for (int i = 0; i < 60 && Blocked(); ++i) {
        Step();
        if (switchedAt < 0.0f && CurrentCut() == Cut::BatMirror) {
            EXPECT_EQ(FaderColor(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
            switchedAt = static_cast<float>(Engine::Time::GameTime());
        }
        const int now = SoundingCount(Se::FootStep);
        if (now > footsteps) footstepTimes.push_back(static_cast<float>(Engine::Time::GameTime()) - switchedAt);
        // SoundingCount falls again when a sound ends, so the highest count so far is kept and
        // only a rise above it is taken as a new step. Three recorded times therefore need three
        // steps sounding together.
        footsteps = std::max(footsteps, now);
    }
    ASSERT_GE(switchedAt, 0.0f);
    EXPECT_EQ(CurrentSettings(), Cut::BatMirror);
    EXPECT_EQ(SoundingCount(Se::Click02), 0);
    ASSERT_EQ(footstepTimes.size(), 3u);
    const float expected[] = {0.0f, 0.35f, 0.7f};
    // The times are sampled once a frame, so each may be off by one frame, plus a little for
    // rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(footstepTimes[i], expected[i], Frame + 1e-4f) << i;
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(fader->IsFadeOut());
}

TEST_F(CameraMovesTest, BackOutOfAStageChangingCutChangesTheStageAgain) {
    StartGame();
    ASSERT_TRUE(system->ChangeCamera(Cut::BatMirror, Kind::Forward));
    // The block outlasts the switch of the cut, so waiting for its end means the whole transition
    // is over before the way back is tried.
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 200));
    EXPECT_TRUE(system->CanCameraBack());
    system->BackCamera();
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(CurrentCut(), Cut::BatMirror);  // switched only when black
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 200));
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_EQ(CurrentSettings(), Cut::DungeonStart);
    EXPECT_EQ(SavedCamera(), R"({"cameraCutType":1,"stageType":1})");
}

TEST_F(CameraMovesTest, ASecondStageChangeCancelsTheFirstAndRunsToTheEnd) {
    StartGame();
    ASSERT_TRUE(system->ChangeCamera(Cut::BatMirror, Kind::Forward));
    Step(2);
    ASSERT_TRUE(system->ChangeCamera(Cut::BatMirror, Kind::Forward));  // no settings switched yet: allowed
    ASSERT_TRUE(services.HostRef().RunUntil([&] { return !Blocked(); }, 200));
    EXPECT_EQ(CurrentCut(), Cut::BatMirror);
    EXPECT_FALSE(fader->IsFadeOut());
    // A cancelled transition that kept its block would leave the count at 1 and the input locked.
    EXPECT_EQ(OrvantaGames::Core::InputBlockManager::Instance()->BlockCount(), 0u);
}

}  // namespace
