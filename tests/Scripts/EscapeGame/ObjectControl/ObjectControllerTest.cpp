/*
 * Runs the object controllers in a stepped host and checks the index they hold, the targets they
 * show and the events they report. The fixture sets up the time, input-block and camera services,
 * with DungeonStart as the current cut, and Make binds a controller to that cut before waking it.
 * Tests then tap or force an index, and step the host where an animation needs time to pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/EscapeGame/ObjectControl/ActiveController.h"
#include "Scripts/EscapeGame/ObjectControl/ChangeObjectController.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectAnimatorController.h"
#include "Scripts/EscapeGame/ObjectControl/RotationController.h"
#include "Scripts/EscapeGame/ObjectControl/TapObjectController.h"
#include "tests/Scripts/EscapeGame/CameraCuts.h"
#include "tests/Scripts/EscapeGame/DesignerData.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Cut = Constants::CameraCutType;
using Engine::Ref;

// A quarter of a second per step lets animation lengths be counted in frames: 0.5 s takes two
// steps and 1 s takes four. 0.25 is exact in binary, so adding up steps brings no rounding error.
Engine::HostOptions Quarters() {
    Engine::HostOptions o;
    o.fixedDeltaTime = 0.25f;
    return o;
}

class ObjectControllerTest : public ::testing::Test {
protected:
    ObjectControllerTest() : host(Quarters()) {
        data.Object("TimeSystem")->AddComponent<OrvantaGames::Core::TimeSystem>();
        data.Object("InputBlockManager")->AddComponent<OrvantaGames::Core::InputBlockManager>();
        cameras = Testing::MakeCameraManager(data, {Cut::DungeonStart, Cut::BatMirror});
        // The controllers that Make builds belong to this cut, so it has to be current for their
        // taps to count.
        cameras->ChangeCamera(Cut::DungeonStart);
        host.Step(0.0f);
    }

    std::vector<Ref<Engine::GameObject>> Targets(int count) {
        std::vector<Ref<Engine::GameObject>> targets;
        for (int i = 0; i < count; ++i) targets.push_back(data.Object("target"));
        return targets;
    }
    // A controller of type T on the cut DungeonStart, set up before it wakes.
    template <class T>
    Ref<T> Make(const std::vector<Ref<Engine::GameObject>>& targets, Engine::JsonValue fields = Engine::JsonValue::object()) {
        // The false leaves the object inactive, so adding the component doesn't wake it yet.
        // Waking has to wait until data.Set has run, because a controller shows its index 0 target
        // on waking and needs its targets for that.
        auto object = data.Object("piece", false);
        auto controller = data.Add<T>(object);
        // Both keys are written after the caller's fields and replace entries of the same name.
        // The parameter is a copy, so the caller's object stays as it was.
        fields["_activeTargets"] = Testing::DesignerData::Refs(targets);
        fields["_cameraCut"] = static_cast<int32_t>(Cut::DungeonStart);
        data.Set(controller, fields);
        object->SetActive(true);
        return controller;
    }
    static std::vector<bool> Shown(const std::vector<Ref<Engine::GameObject>>& targets) {
        std::vector<bool> shown;
        for (const auto& t : targets) shown.push_back(t->ActiveSelf());
        return shown;
    }
    Ref<OrvantaGames::Core::Tween::TweenAnimator> Animation(float duration) {
        auto animator = data.Add<OrvantaGames::Core::Tween::TweenAnimator>(data.Object("animation"));
        animator->SetDuration(duration);
        return animator;
    }

    // Declared first, so it is constructed before data and cameras and destroyed after them. The
    // constructor body relies on this, as it creates objects and steps the host.
    Engine::Host host;
    Testing::DesignerData data;
    Ref<CameraManager> cameras;
};

TEST_F(ObjectControllerTest, ActiveControllerCyclesAndShowsTheTargetAtItsIndex) {
    auto targets = Targets(3);
    auto controller = Make<ActiveController>(targets);
    EXPECT_EQ(Shown(targets), (std::vector<bool>{true, false, false}));  // woke showing index 0
    std::vector<int32_t> indices;
    std::vector<std::vector<bool>> shown;
    for (int i = 0; i < 3; ++i) {
        controller->OnTap();
        indices.push_back(controller->CurrentIndex().Value());
        shown.push_back(Shown(targets));
    }
    // The third tap goes past the last of three targets, so the index wraps from 2 to 0.
    EXPECT_EQ(indices, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(shown, (std::vector<std::vector<bool>>{{false, true, false}, {false, false, true}, {true, false, false}}));
    // A forced index jumps straight from 0 to 2 and updates the shown target in the same call,
    // without a tap or a step.
    controller->SetForceIndex(2);
    EXPECT_EQ(Shown(targets), (std::vector<bool>{false, false, true}));
}

TEST_F(ObjectControllerTest, TapIsRefusedOffItsCutAndByAFalseCheck) {
    auto controller = Make<ActiveController>(Targets(3));
    // The controller is still active here, but another cut is current, so the tap is dropped and
    // the index stays at 0.
    cameras->ChangeCamera(Cut::BatMirror);
    controller->OnTap();
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);
    cameras->ChangeCamera(Cut::DungeonStart);
    // Back on its own cut, the check function alone decides. False holds the index at 0, and
    // replacing it with one that returns true lets the next tap through.
    controller->SetCheckFunc([] { return false; });
    controller->OnTap();
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);
    controller->SetCheckFunc([] { return true; });
    controller->OnTap();
    EXPECT_EQ(controller->CurrentIndex().Value(), 1);
}

TEST_F(ObjectControllerTest, ActiveControllerWithoutTargetsKeepsIndexZero) {
    // An empty list leaves no target count to wrap the index by, and a modulo by zero would be
    // undefined. The tap must leave the index at 0.
    auto controller = Make<ActiveController>({});
    controller->OnTap();
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);
}

TEST_F(ObjectControllerTest, RotationStepsPerTurnComeFromTheAngle) {
    // The count is the number of whole angles in 360 degrees, with the remainder dropped: 360 / 7
    // is about 51.4 and gives 51. Zero and negative angles give 1, which leaves index 0 as the
    // single position.
    const std::pair<float, int32_t> cases[] = {{90.0f, 4}, {45.0f, 8}, {120.0f, 3}, {7.0f, 51}, {0.0f, 1}, {-30.0f, 1}};
    for (auto [angle, count] : cases) {
        auto controller = Make<RotationController>(Targets(1), {{"_angle", angle}});
        EXPECT_EQ(controller->GetTargetCount(), count) << angle;
    }
}

// For unit quaternions, q and -q are the same rotation, so the sign of the dot product is dropped.
// The dot is the cosine of half the angle between the two, so 0.9999 accepts a difference of about
// 1.6 degrees.
bool SameRotation(Engine::Quaternion a, Engine::Quaternion b) {
    return std::abs(Engine::Quaternion::Dot(a, b)) > 0.9999f;
}

TEST_F(ObjectControllerTest, RotationTurnsTheFirstTargetAfterTheOffset) {
    auto targets = Targets(1);
    auto controller = Make<RotationController>(
        targets, {{"_rotationAxis", 2}, {"_angle", 90.0f}, {"_offset", {{"x", 10.0f}, {"y", 0.0f}, {"z", 0.0f}}}});
    // The offset tilts about X while the steps turn about Y. The two don't commute, so the
    // expected product below also fixes their order: offset on the left, turn on the right.
    const auto offset = Engine::Quaternion::Euler(10.0f, 0.0f, 0.0f);
    std::vector<int32_t> indices;
    // Four steps of 90 degrees make a full turn, so the fourth tap returns to index 0 and leaves
    // the offset alone.
    for (float degrees : {90.0f, 180.0f, 270.0f, 0.0f}) {
        controller->OnTap();
        indices.push_back(controller->CurrentIndex().Value());
        EXPECT_TRUE(SameRotation(targets[0]->transform()->LocalRotation(),
                                 offset * Engine::Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f})))
            << degrees;
    }
    EXPECT_EQ(indices, (std::vector<int32_t>{1, 2, 3, 0}));
}

TEST_F(ObjectControllerTest, RotationWithAngleZeroStaysAtIndexZeroAndShowsTheOffset) {
    auto targets = Targets(1);
    // No _angle is passed, so the controller keeps the field's default and a tap has no other
    // index to go to.
    auto controller = Make<RotationController>(targets, {{"_rotationAxis", 4}, {"_offset", {{"x", 0.0f}, {"y", 0.0f}, {"z", 30.0f}}}});
    // Moves the target off the expected rotation first. The check after the tap then proves that
    // the tap itself writes the offset, even though the index doesn't change.
    targets[0]->transform()->SetLocalRotation(Engine::Quaternion::Euler(1.0f, 2.0f, 3.0f));
    controller->OnTap();
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);
    EXPECT_TRUE(SameRotation(targets[0]->transform()->LocalRotation(), Engine::Quaternion::Euler(0.0f, 0.0f, 30.0f)));
}

TEST_F(ObjectControllerTest, RotationWithoutTargetsStillAdvancesAndReports) {
    auto controller = Make<RotationController>({}, {{"_rotationAxis", 1}, {"_angle", 90.0f}});
    std::vector<int32_t> seen;
    // Subscribing delivers the current value 0 at once, which is why the list starts with 0 before
    // the first tap.
    controller->CurrentIndex().Subscribe([&](int32_t i) { seen.push_back(i); });
    controller->OnTap();
    controller->OnTap();
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(ObjectControllerTest, RotationForcedIndexShowsItsRotation) {
    auto targets = Targets(1);
    auto controller = Make<RotationController>(targets, {{"_rotationAxis", 4}, {"_angle", 45.0f}});
    // Index 3 at 45 degrees per step is 135 degrees, here about the Z axis and with no offset
    // passed.
    controller->SetForceIndex(3);
    EXPECT_EQ(controller->CurrentIndex().Value(), 3);
    EXPECT_TRUE(SameRotation(targets[0]->transform()->LocalRotation(),
                             Engine::Quaternion::AngleAxis(135.0f, {0.0f, 0.0f, 1.0f})));
}

TEST_F(ObjectControllerTest, ChangeObjectControllerReportsItsSlotAndKeepsItsIndex) {
    auto targets = Targets(2);
    // A tap on this controller reports _arrangeIndex and doesn't cycle. The slot number 5 differs
    // from the index 0, so the two can't be mixed up unnoticed.
    auto controller = Make<ChangeObjectController>(targets, {{"_arrangeIndex", 5}});
    std::vector<int32_t> reported;
    controller->OnTapObservable().Subscribe([&](int32_t a) { reported.push_back(a); });
    controller->OnTap();
    controller->OnTap();
    EXPECT_EQ(reported, (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(controller->CurrentIndex().Value(), 0);
    // The shown target changes through SetForceIndex, since taps leave the index alone.
    controller->SetForceIndex(1);
    EXPECT_EQ(Shown(targets), (std::vector<bool>{false, true}));
    cameras->ChangeCamera(Cut::BatMirror);
    // The cut has changed, so this tap reports nothing and the count stays at two.
    controller->OnTap();
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(ObjectControllerTest, ChangeObjectControllerLiftsAndLowersWithItsAnimation) {
    auto lift = Animation(0.5f);
    auto controller = Make<ChangeObjectController>(Targets(1), {{"_liftAnimator", Testing::DesignerData::Ref(*lift)}});
    // The second argument gives the direction: true plays the animator forward, false in reverse.
    // A true third argument, used further down, finishes the lift inside the call.
    auto up = controller->PlayLiftAsync({}, true, false);
    EXPECT_TRUE(lift->IsPlaying());
    EXPECT_FALSE(lift->IsReverse());
    // Two steps of 0.25 s cover the 0.5 s animation; the third leaves room for the task to
    // complete.
    host.RunFrames(3);
    EXPECT_TRUE(up.IsCompletedSuccessfully());
    auto down = controller->PlayLiftAsync({}, false, false);
    EXPECT_TRUE(lift->IsReverse());
    host.RunFrames(3);
    EXPECT_TRUE(down.IsCompletedSuccessfully());
    EXPECT_TRUE(controller->PlayLiftAsync({}, true, true).IsCompletedSuccessfully());
    EXPECT_FALSE(lift->IsPlaying());
    // A token that is already cancelled wins over the immediate form, which would otherwise
    // complete successfully.
    EXPECT_TRUE(controller->PlayLiftAsync(Engine::CancellationToken::Canceled(), true, true).IsCanceled());
}

TEST_F(ObjectControllerTest, TapObjectControllerReportsItsIndexAfterItsAnimationUnderABlock) {
    auto animation = Animation(0.5f);
    auto controller = Make<TapObjectController>({}, {{"_tapAnimation", Testing::DesignerData::Ref(*animation)}});
    // Forces an index other than the starting 0, so the 2 reported later can only be the
    // controller's own index. No targets are needed for this.
    controller->SetForceIndex(2);
    std::vector<int32_t> reported;
    controller->OnTapAsObservable().Subscribe([&](int32_t i) { reported.push_back(i); });
    controller->OnTap();
    // The block starts inside OnTap, while the report waits for the animation to end. Code that
    // listens for the report must therefore not expect it during the tap.
    EXPECT_TRUE(OrvantaGames::Core::InputBlockManager::IsBlocked());
    EXPECT_TRUE(reported.empty());
    host.RunFrames(3);
    EXPECT_EQ(reported, (std::vector<int32_t>{2}));
    EXPECT_EQ(controller->CurrentIndex().Value(), 2);
    EXPECT_FALSE(OrvantaGames::Core::InputBlockManager::IsBlocked());
}

TEST_F(ObjectControllerTest, TapObjectControllerDestroyedMidAnimationReportsNothingAndReleasesTheBlock) {
    // One second takes four steps. The controller goes after the first one, and the six further
    // steps run well past the time at which the report would have come.
    auto animation = Animation(1.0f);
    auto controller = Make<TapObjectController>({}, {{"_tapAnimation", Testing::DesignerData::Ref(*animation)}});
    int reported = 0;
    controller->OnTapAsObservable().Subscribe([&](int32_t) { ++reported; });
    controller->OnTap();
    host.Step();
    // The animator sits on an object of its own, so destroying the controller doesn't remove the
    // animation it is waiting for.
    Engine::Destroy(controller->gameObject());
    host.RunFrames(6);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(OrvantaGames::Core::InputBlockManager::IsBlocked());
}

TEST_F(ObjectControllerTest, AnimatorControllerSetsItsParameterAndJumpsToAState) {
    // Built by hand, because Make would also write the target and cut fields of the tap
    // controllers. The order is the same: inactive object, components, fields, then activation.
    auto object = data.Object("animated", false);
    auto animator = data.Add<Engine::Animator>(object);
    auto controller = data.Add<ObjectAnimatorController>(object);
    data.Set(controller, {{"_animator", Testing::DesignerData::Ref(*animator)},
                          {"_duration", 0.5f},
                          {"_boolKeyString", "Open"},
                          {"_boolEnableStateKeyString", "Opened"},
                          {"_boolDisableStateKeyString", "Closed"}});
    object->SetActive(true);
    auto play = controller->PlayAnimationAsync({}, true);
    // The parameter is set within the call. The task then lasts for _duration: still pending after
    // 0.25 s, complete after 0.75 s.
    EXPECT_TRUE(animator->GetBool("Open"));
    host.Step();
    EXPECT_FALSE(play.IsCompleted());
    host.RunFrames(2);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    controller->ResetAnimator(false, false);
    EXPECT_FALSE(animator->GetBool("Open"));
    // No step lies between the reset and this check, so the animator must already be in the named
    // state: the disable state for false, the enable state for true.
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    controller->ResetAnimator(true, true);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
}

}  // namespace
