#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/EscapeGame/InteractiveObject.h"
#include "tests/Scripts/WorldFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Strings = std::vector<std::string>;

class InteractiveObjectTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Only makes the cuts; no cut is current until a test calls ChangeCamera.
        MakeCameraManager({Cut::DungeonStart, Cut::BatMirror});
    }
    static Strings Names(const InteractiveObject& object) {
        Strings out;
        for (const auto& b : object.InteractiveBehaviours()) out.push_back(b->Name());
        return out;
    }
};

TEST_F(InteractiveObjectTest, SetupSortsStablyBySortOrderAndSetsEachUpInThatOrder) {
    // The behaviours a and b share sort order 1 and are given in that order, so only a stable sort
    // is sure to keep a before b.
    auto object = MakeObject("chest", Cut::DungeonStart,
                             {MakeBehaviour("gain", 10), MakeBehaviour("a", 1), MakeBehaviour("scene", 0),
                              MakeBehaviour("b", 1)});
    EXPECT_TRUE(object->InteractiveBehaviours().empty());
    object->Setup();
    EXPECT_EQ(Names(*object), (Strings{"scene", "a", "b", "gain"}));
    // Only the first four entries are compared, because Setup goes on to log further calls.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (Strings{"scene setup", "a setup", "b setup", "gain setup"}));
}

TEST_F(InteractiveObjectTest, VisibilityFollowsTheCutAndTheBehavioursActivity) {
    auto idle = MakeBehaviour("idle", 1, false);
    auto ready = MakeBehaviour("ready", 2, true);
    auto object = MakeObject("chest", Cut::BatMirror, {idle, ready});
    auto empty = MakeObject("empty", Cut::DungeonStart, {});
    object->Setup();
    empty->Setup();
    // No camera yet: hidden, and every behaviour told so.
    EXPECT_FALSE(object->gameObject()->ActiveSelf());
    EXPECT_FALSE(empty->gameObject()->ActiveSelf());
    // Drops the entries from Setup, so that the next comparison sees only the change of cut.
    log.clear();

    cameraManager->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(object->gameObject()->ActiveSelf());
    // Both are checked before either is switched on. One active behaviour is enough to show the
    // object, and the idle one is still told that the cut was entered.
    EXPECT_EQ(log, (Strings{"idle check", "ready check", "idle on", "ready on"}));
    EXPECT_FALSE(empty->gameObject()->ActiveSelf());  // never shown without behaviours
    log.clear();

    cameraManager->ChangeCamera(Cut::DungeonStart);
    EXPECT_FALSE(object->gameObject()->ActiveSelf());
    EXPECT_EQ(log, (Strings{"idle off", "ready off"}));  // also the inactive one
    EXPECT_FALSE(empty->gameObject()->ActiveSelf());
}

TEST_F(InteractiveObjectTest, ASolvedMysteryRechecksVisibilityWithoutActivationCalls) {
    auto puzzle = MakeBehaviour("puzzle", 1, true);
    auto object = MakeObject("chest", Cut::BatMirror, {puzzle});
    object->Setup();
    const BrimwaldGameSystem::SolvedMysteryInfo solved{Constants::InventoryStockType::None,
                                                       Constants::UseItemType::None, Constants::MysteryType::HatColor};
    // No current cut: nothing changes.
    object->gameObject()->SetActive(true);
    puzzle->active = false;
    gameSystem->PublishSolvedMystery(solved);
    EXPECT_TRUE(object->gameObject()->ActiveSelf());

    puzzle->active = true;
    cameraManager->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(object->gameObject()->ActiveSelf());
    log.clear();
    puzzle->active = false;  // its mystery is now solved
    gameSystem->PublishSolvedMystery(solved);
    EXPECT_FALSE(object->gameObject()->ActiveSelf());
    puzzle->active = true;
    gameSystem->PublishSolvedMystery(BrimwaldGameSystem::SolvedMysteryInfo{});  // any value re-checks
    EXPECT_TRUE(object->gameObject()->ActiveSelf());
    // Two solved mysteries gave two checks. The object was hidden and shown again, yet the
    // behaviour got no on or off call, as those belong to a change of cut.
    EXPECT_EQ(log, (Strings{"puzzle check", "puzzle check"}));
}

TEST_F(InteractiveObjectTest, ASecondSetupReplacesTheSubscriptions) {
    auto behaviour = MakeBehaviour("b", 1, true);
    auto object = MakeObject("chest", Cut::BatMirror, {behaviour});
    object->Setup();
    object->Setup();
    log.clear();
    cameraManager->ChangeCamera(Cut::BatMirror);
    // With both sets of subscriptions alive, each of these calls would appear twice.
    EXPECT_EQ(log, (Strings{"b check", "b on"}));
}

TEST_F(InteractiveObjectTest, CleanupEndsFollowingAndCleansTheBehavioursUp) {
    auto behaviour = MakeBehaviour("b", 1, true);
    auto object = MakeObject("chest", Cut::BatMirror, {behaviour});
    object->Setup();
    cameraManager->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(object->gameObject()->ActiveSelf());
    object->Cleanup();
    // Cleanup hides the behaviour's own object, not the one that holds the behaviours.
    EXPECT_FALSE(behaviour->gameObject()->ActiveSelf());
    log.clear();
    cameraManager->ChangeCamera(Cut::DungeonStart);
    // Leaving the cut would have logged an off call if the object were still following the camera.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(object->gameObject()->ActiveSelf());  // left as it was
}

}  // namespace
