#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Tween/TweenObservables.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Shader.h"
#include "Engine/Time/Time.h"

namespace {

using namespace OrvantaGames::Core;
using namespace OrvantaGames::Core::Tween;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

Engine::HostOptions QuarterSecondFrames() {
    Engine::HostOptions options;
    options.fixedDeltaTime = 0.25f;
    return options;
}

class TweenObservablesTest : public ::testing::Test {
protected:
    TweenObservablesTest() {
        Engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
        host.Step();  // the layers' delta is now one frame of 0.25 s
    }

    // A value tween on the application layer that records every value it writes.
    Engine::Task<> Record(float delay, float duration, LoopType loop, EaseType ease = EaseType::Linear,
                          Engine::CancellationToken token = {}) {
        return TweenObservables::PlayTweenValueAsync([this](float v) { values.push_back(v); }, token, 0.0f, 1.0f, delay,
                                                     duration, ease, loop);
    }

    std::vector<float> values;
    Engine::Host host{QuarterSecondFrames()};
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "value " << i;
}

TEST_F(TweenObservablesTest, PlaysOncePassingTheEasedValuesFrameByFrame) {
    auto task = Record(0.0f, 1.0f, LoopType::None);
    ExpectValues(values, {0, 0});
    host.RunFrames(3);
    ExpectValues(values, {0, 0, 0.25f, 0.5f, 0.75f});
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    ExpectValues(values, {0, 0, 0.25f, 0.5f, 0.75f, 1});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TweenObservablesTest, LoopWrapsToTheStartAndNeverCompletes) {
    auto task = Record(0.0f, 1.0f, LoopType::Loop);
    host.RunFrames(8);
    ExpectValues(values, {0, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0});
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TweenObservablesTest, PingPongMirrorsTheRateOnTheWayBack) {
    auto task = Record(0.0f, 1.0f, LoopType::PingPong);
    host.RunFrames(9);
    ExpectValues(values, {0, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f});
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TweenObservablesTest, DelayOverrunCarriesIntoTheTween) {
    host.Step(0.375f);
    auto task = Record(0.5f, 1.0f, LoopType::None);
    ExpectValues(values, {0});
    host.Step(0.375f);
    ExpectValues(values, {0});
    host.Step(0.375f);
    ExpectValues(values, {0, 0.25f});
}

TEST_F(TweenObservablesTest, NegativeDelayStartsPartWayThrough) {
    auto task = Record(-0.5f, 1.0f, LoopType::None);
    ExpectValues(values, {0, 0.5f});
}

TEST_F(TweenObservablesTest, ShortTweenAfterADelayGoesStraightToTheEnd) {
    auto task = Record(0.1f, 0.05f, LoopType::None);
    ExpectValues(values, {0});
    host.Step();
    ExpectValues(values, {0, 1});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TweenObservablesTest, ZeroDurationCompletesDuringTheCall) {
    auto task = Record(0.0f, 0.0f, LoopType::None);
    ExpectValues(values, {0, 1});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// A loop needs a positive duration: without one the run plays a single pass.
TEST_F(TweenObservablesTest, LoopingWithoutAPositiveDurationPlaysOnePass) {
    for (LoopType loop : {LoopType::Loop, LoopType::PingPong}) {
        for (float duration : {0.0f, -1.0f}) {
            values.clear();
            auto task = Record(0.0f, duration, loop);
            ExpectValues(values, {0, 1});
            EXPECT_TRUE(task.IsCompletedSuccessfully());
        }
    }
}

TEST_F(TweenObservablesTest, OneLongFrameWrapsOncePerPass) {
    host.Step(2.5f);
    auto task = Record(0.0f, 1.0f, LoopType::PingPong);
    host.Step(0.0f);
    ExpectValues(values, {0, 0, 0.5f});
}

TEST_F(TweenObservablesTest, EasedRateIsClampedAndPunchJumpsToTheEnd) {
    auto back = Record(0.0f, 1.0f, LoopType::None, EaseType::EaseOutBack);
    host.RunFrames(4);
    for (float v : values) EXPECT_LE(v, 1.0f);
    values.clear();
    auto punch = Record(0.0f, 1.0f, LoopType::None, EaseType::Punch);
    ExpectValues(values, {0, 1});
}

TEST_F(TweenObservablesTest, EulerAnglesAreNotWrapped) {
    auto object = Engine::GameObject::Create("t");
    host.Step(0.5f);
    auto task = TweenObservables::PlayTweenEulerAnglesAsync(object->transform(), {}, Space::Local, {0, 350, 0},
                                                            {0, 10, 0}, 0.0f, 1.0f);
    host.Step(0.5f);
    EXPECT_NEAR(object->transform()->LocalEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TweenObservablesTest, CountTextTruncatesTowardZero) {
    auto text = Engine::GameObject::Create("count")->AddComponent<Engine::UI::Text>();
    auto label = Engine::GameObject::Create("rich")->AddComponent<Engine::UI::RichTextLabel>();
    host.Step(0.95f);
    auto up = TweenObservables::PlayTweenCountTextAsync(text, {}, "", 0, 10, 0.0f, 1.0f);
    auto down = TweenObservables::PlayTweenCountTextAsync(label, {}, "#,0 pt", 0, -10, 0.0f, 1.0f);
    EXPECT_EQ(text->GetText(), "0");
    host.Step(0.95f);
    EXPECT_EQ(text->GetText(), "9");
    EXPECT_EQ(label->GetText(), "-9 pt");
    host.Step(0.95f);
    EXPECT_EQ(text->GetText(), "10");
    EXPECT_TRUE(up.IsCompletedSuccessfully());
}

TEST_F(TweenObservablesTest, AlphaTweensLeaveTheOtherChannelsToOtherCode) {
    auto sprite = Engine::GameObject::Create("s")->AddComponent<Engine::SpriteRenderer>();
    auto task = TweenObservables::PlayTweenAlphaAsync(sprite, {}, 1.0f, 0.0f, 0.0f, 1.0f);
    sprite->SetColor(Color(1, 0, 0, 1));
    host.Step();
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0, 0.75f));
}

TEST_F(TweenObservablesTest, LayerTimedMembersHoldOnAStoppedLayerAndEngineTimedOnesDoNot) {
    auto group = Engine::GameObject::Create("g")->AddComponent<Engine::UI::CanvasGroup>();
    TimeSystem::Game()->SetLocalTimeScale(0.0f);
    auto layered = TweenObservables::PlayTweenValueAsync([this](float v) { values.push_back(v); }, {}, 0.0f, 1.0f,
                                                         0.5f, 1.0f, EaseType::Linear, LoopType::None, TimeLayerType::Game);
    auto engineTimed = TweenObservables::PlayTweenAlphaAsync(group, {}, 0.0f, 1.0f, 0.0f, 2.0f);
    host.RunFrames(3);
    ExpectValues(values, {0});
    EXPECT_FLOAT_EQ(group->Alpha(), 0.375f);

    // The delta read in the last frame still counts; from then on the engine's clock stands.
    Engine::Time::SetTimeScale(0.0f);
    host.RunFrames(3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(engineTimed.IsCompleted());
}

TEST_F(TweenObservablesTest, CancellationEndsTheRunAndKeepsTheLastValue) {
    Engine::CancellationTokenSource before;
    before.Cancel();
    auto never = Record(0.0f, 1.0f, LoopType::None, EaseType::Linear, before.Token());
    EXPECT_TRUE(never.IsCanceled());
    EXPECT_TRUE(values.empty());

    Engine::CancellationTokenSource during;
    auto task = Record(0.0f, 1.0f, LoopType::Loop, EaseType::Linear, during.Token());
    host.Step();
    during.Cancel();
    host.Step();
    EXPECT_TRUE(task.IsCanceled());
    ExpectValues(values, {0, 0, 0.25f});
}

TEST_F(TweenObservablesTest, FailuresEndTheRun) {
    Engine::Ref<Engine::UI::CanvasGroup> missing;
    auto noTarget = TweenObservables::PlayTweenAlphaAsync(missing, {}, 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(noTarget.IsFaulted());
    EXPECT_THROW(noTarget.GetResult(), Engine::NullReferenceException);

    auto noLayer = TweenObservables::PlayTweenValueAsync([](float) {}, {}, 0.0f, 1.0f, 0.0f, 1.0f, EaseType::Linear,
                                                         LoopType::None, static_cast<TimeLayerType>(9));
    EXPECT_THROW(noLayer.GetResult(), Engine::NullReferenceException);

    auto badEase = TweenObservables::PlayTweenValueAsync([](float) {}, {}, 0.0f, 1.0f, 0.0f, 1.0f,
                                                         static_cast<EaseType>(40));
    EXPECT_THROW(badEase.GetResult(), Engine::ArgumentOutOfRangeException);

    auto image = Engine::GameObject::Create("i")->AddComponent<Engine::UI::Image>();
    auto destroyed = TweenObservables::PlayTweenFillAmountAsync(image, {}, 0.0f, 1.0f, 0.0f, 1.0f);
    Engine::DestroyImmediate(image->gameObject());
    host.Step();
    EXPECT_THROW(destroyed.GetResult(), Engine::NullReferenceException);
}

TEST_F(TweenObservablesTest, EachSubscriptionOfTheStreamFormRunsOnItsOwn) {
    auto group = Engine::GameObject::Create("g")->AddComponent<Engine::UI::CanvasGroup>();
    auto other = Engine::GameObject::Create("h")->AddComponent<Engine::UI::CanvasGroup>();
    auto stream = TweenObservables::PlayTweenAlphaAsObservable(group, 0.0f, 1.0f, 0.0f, 1.0f);
    int units = 0;
    bool completed = false;
    auto first = stream.Subscribe([&](const Engine::Rx::Unit&) { ++units; }, [&] { completed = true; });
    host.Step();
    auto second = TweenObservables::PlayTweenAlphaAsObservable(other, 0.0f, 1.0f, 0.0f, 1.0f).Subscribe([](auto&) {});
    host.Step();
    second.Dispose();
    host.RunFrames(2);
    EXPECT_EQ(units, 1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(other->Alpha(), 0.25f);
}

// Every member writes its own property; a zero duration shows the end value at once.
TEST_F(TweenObservablesTest, EveryMemberWritesItsProperty) {
    auto object = Engine::GameObject::Create("all");
    auto t = object->transform();
    auto camera = object->AddComponent<Engine::Camera>();
    auto skinned = object->AddComponent<Engine::SkinnedMeshRenderer>();
    skinned->SetBlendShapeCount(2);
    auto material = Engine::Material::Create(Engine::Shader::Find("Standard"), "m");
    auto uiObject = Engine::GameObject::Create("ui");
    auto rect = uiObject->AddComponent<Engine::UI::RectTransform>();
    auto image = uiObject->AddComponent<Engine::UI::Image>();
    auto group = uiObject->AddComponent<Engine::UI::CanvasGroup>();
    auto slider = uiObject->AddComponent<Engine::UI::Slider>();
    auto scroll = uiObject->AddComponent<Engine::UI::ScrollRect>();
    std::vector<Engine::Task<>> tasks;
    Engine::CancellationToken none;
    tasks.push_back(TweenObservables::PlayTweenCameraOrthographicSizeAsync(camera, none, 1.0f, 7.0f, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenPositionAsync(t, none, Space::World, {}, {1, 2, 3}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenScaleAsync(t, none, {}, {2, 2, 2}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenRotationAsync(t, none, Space::Local, Engine::Quaternion::Identity(),
                                                             Engine::Quaternion::Euler(0, 90, 0), 0, 0));
    tasks.push_back(TweenObservables::PlayTweenColorAsync(material, none, Color::Black(), Color::Red(), 0, 0));
    tasks.push_back(TweenObservables::PlayTweenAlphaAsync(material, none, 1.0f, 0.5f, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenMainTextureOffsetAsync(material, none, {}, {0.5f, 0.25f}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenMainTextureScaleAsync(material, none, {}, {2, 3}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenBlendWeightAsync(skinned, none, 1, 0.0f, 80.0f, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenAnchoredPositionAsync(rect, none, {}, {4, 5}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenSizeDeltaAsync(rect, none, {}, {30, 40}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenPivotAsync(rect, none, {}, {0, 1}, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenAlphaAsync(group, none, 1.0f, 0.2f, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenColorAsync(Engine::Ref<Engine::UI::Graphic>(image), none, Color::Black(),
                                                          Color::Blue(), 0, 0));
    tasks.push_back(TweenObservables::PlayTweenFillAmountAsync(image, none, 1.0f, 0.3f, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenValueAsync(slider, none, 0.0f, 0.6f, 0, 0));
    tasks.push_back(TweenObservables::PlayTweenNormalizedPositionAsync(scroll, none, {}, {0.5f, 0.5f}, 0, 0));
    for (auto& task : tasks) EXPECT_TRUE(task.IsCompletedSuccessfully());

    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
    EXPECT_EQ(t->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(t->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(material->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(material->MainTextureScale(), Vector2(2, 3));
    EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(1), 80.0f);
    EXPECT_EQ(rect->SizeDelta(), Vector2(30, 40));
    EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(4, 5));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    EXPECT_EQ(image->GetColor(), Color::Blue());
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0.5f, 0.5f));

    // An index the renderer does not have fails the run.
    auto bad = TweenObservables::PlayTweenBlendWeightAsync(skinned, none, 5, 0.0f, 1.0f, 0, 0);
    EXPECT_THROW(bad.GetResult(), Engine::ArgumentOutOfRangeException);
}

}  // namespace
