/*
 * Checks the timing and the rotation of PlainRotateAnimation, and the component that starts it on
 * a button's clicks. The turner plays a 90 degree turn over 0.2 s, and the host is stepped by hand
 * so that rates and angles can be worked out from the time passed. Expected rotations come from
 * Start and TurnedBy, and AngleFrom measures how far the object is from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/UI/ButtonRelationComponent.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/PlainRotateAnimation.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/EventSystem.h"

namespace {

using namespace OrvantaGames::Core;
using OrvantaGames::Brimwald::PlainRotateAnimation;
using Engine::Quaternion;

class PlainAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
        turner = Engine::GameObject::Create("Turner");
        turner->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // its own up is now world forward
        animation = turner->AddComponent<PlainRotateAnimation>();
        animation->SetAngles(0, 90, 0);
    }

    Quaternion Start() const { return Quaternion::Euler(90, 0, 0); }
    // Multiplying on the right applies the turn in the object's own axes, on top of the start
    // rotation, so the axis is its own up and not the world's.
    Quaternion TurnedBy(float degrees) const { return Start() * Quaternion::Euler(0, degrees, 0); }
    float AngleFrom(Quaternion q) const { return Quaternion::Angle(turner->transform()->Rotation(), q); }

    Engine::Host host{[] {
        Engine::HostOptions o;
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/UI/Content";
        return o;
    }()};
    Engine::Ref<Engine::GameObject> turner;
    Engine::Ref<PlainRotateAnimation> animation;
};

TEST_F(PlainAnimationTest, RateRisesOverTheDurationAndEndsAtExactlyOne) {
    animation->Play(false);
    EXPECT_TRUE(animation->IsPlaying());
    std::vector<float> rates;
    for (float step : {0.05f, 0.05f, 0.05f}) {
        host.Step(step);
        rates.push_back(animation->CurrentRate());
    }
    // 0.05 s of 0.2 s is a rate of 0.25, and the next two steps add as much again.
    EXPECT_NEAR(rates[0], 0.25f, 1e-4f);
    EXPECT_NEAR(rates[1], 0.5f, 1e-4f);
    EXPECT_NEAR(rates[2], 0.75f, 1e-4f);
    // Only 0.05 s is left, so this step overshoots; the rate is held at exactly 1 and the time
    // goes back to 0.
    host.Step(0.1f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->CurrentRate(), 1.0f);
    EXPECT_EQ(animation->CurrentTime(), 0.0f);
}

TEST_F(PlainAnimationTest, TurnsAboutItsOwnUpAxisAndEndsExactlyAtTheEndRotation) {
    animation->Play(false);
    host.Step(0.1f);
    EXPECT_LT(AngleFrom(TurnedBy(45)), 0.1f);
    // Its own up (world forward after the start rotation) stays put while it turns.
    EXPECT_LT(Engine::Vector3::Distance(turner->transform()->Rotation() * Engine::Vector3::Up(), Start() * Engine::Vector3::Up()),
              1e-5f);
    host.Step(0.2f);
    EXPECT_EQ(turner->transform()->Rotation(), TurnedBy(90));
    EXPECT_LT(AngleFrom(TurnedBy(90)), 1e-3f);
}

TEST_F(PlainAnimationTest, APlayDuringAPlayFinishesTheFirstAndTurnsAWholeStepMore) {
    animation->Play(false);
    host.Step(0.1f);
    // The first turn jumps to its end at 90 before any step, and the second starts from there: 0.1
    // s later it stands at 90 + 45 = 135.
    animation->Play(false);  // a second quick tap halfway
    EXPECT_LT(AngleFrom(TurnedBy(90)), 1e-3f);
    host.Step(0.1f);
    EXPECT_LT(AngleFrom(TurnedBy(135)), 0.1f);
    host.Step(0.2f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_LT(AngleFrom(TurnedBy(180)), 1e-3f);
}

TEST_F(PlainAnimationTest, AReversedPlayEndsAtRateZero) {
    // A reversed play runs the rate down from 1: after 0.05 s it is 1 - 0.05 / 0.2 = 0.75.
    animation->Play(true);
    host.Step(0.05f);
    EXPECT_NEAR(animation->CurrentRate(), 0.75f, 1e-4f);
    host.Step(0.2f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->CurrentRate(), 0.0f);
    EXPECT_TRUE(animation->IsReverse());
}

TEST_F(PlainAnimationTest, ADurationOfZeroPlaysNothing) {
    auto other = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("ZeroTurn"));
    auto zero = other->GetComponent<PlainRotateAnimation>();
    // Stops the test if the loaded object has another duration, since the checks below would then
    // mean nothing.
    ASSERT_EQ(zero->Duration(), 0.0f);
    zero->Play(false);
    host.Step(0.1f);
    EXPECT_FALSE(zero->IsPlaying());
    EXPECT_EQ(other->transform()->Rotation(), Quaternion::Identity());
}

TEST_F(PlainAnimationTest, TheAnimationFollowsItsTimeLayer) {
    TimeSystem::Application()->SetLocalTimeScale(0.5f);
    animation->Play(false);
    // The layer runs at half speed, so 0.1 s of host time counts as 0.05 s, a rate of 0.25.
    host.Step(0.1f);
    EXPECT_NEAR(animation->CurrentRate(), 0.25f, 1e-4f);
}

TEST_F(PlainAnimationTest, TheRelationPlaysItsAnimationOnEveryClickWhileEnabled) {
    Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("UISystem"));
    auto canvas = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("RelatedButton"));
    auto related = canvas->transform()->Find("Button")->GetComponent<OrvantaGames::Brimwald::ButtonRelationComponent>();
    auto turn = canvas->transform()->Find("Button")->GetComponent<PlainRotateAnimation>();
    auto button = canvas->transform()->Find("Button")->GetComponent<OrvantaButton>();
    button->SimulateClick();
    EXPECT_TRUE(turn->IsPlaying());
    // Lets the first turn run out, so that IsPlaying being false below shows the second click
    // started nothing.
    host.Step(0.5f);
    related->SetEnabled(false);
    button->SimulateClick();
    EXPECT_FALSE(turn->IsPlaying());
    related->SetEnabled(true);
    button->SimulateClick();
    EXPECT_TRUE(turn->IsPlaying());
}

}  // namespace
