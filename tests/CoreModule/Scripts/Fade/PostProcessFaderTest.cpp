/*
 * Checks how PostProcessFader moves a volume's weight along its curves and what its fade streams
 * emit. The fixture builds the volume and fader on an inactive object, fills the fields and then
 * activates it, so that waking sees the finished set-up. Fading out takes the weight to 1 and
 * fading in takes it to 0. Tests step in frames of 0.125 s and record stream events in order,
 * which tells a finished fade (value, then completion) from a replaced one (completion alone).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/PostProcessFader.h"
#include "Engine/Render/Volume.h"
#include "tests/CoreModule/Scripts/Fade/FaderScene.h"

namespace {

using OrvantaGames::Core::PostProcessFader;

class PostProcessFaderTest : public Testing::FaderScene {
protected:
    // A fader over a volume; curves given as JSON key lists are set before it wakes.
    Engine::Ref<PostProcessFader> MakeVolumeFader(const Engine::JsonValue& fadeInKeys = nullptr) {
        auto go = Engine::GameObject::Create("post");
        go->SetActive(false);
        volume = go->AddComponent<Engine::Volume>();
        // Neither end of a fade gives 0.7, so a weight of 0 after waking must have been written by
        // the fader.
        volume->SetWeight(0.7f);
        auto fader = go->AddComponent<PostProcessFader>();
        Testing::DesignerFields::SetRef(*fader, "_postVolume", *volume);
        // A null argument leaves the field unset, and the fader then uses its default fade-in
        // curve.
        if (!fadeInKeys.is_null()) Testing::DesignerFields::Set(*fader, "_fadeInCurve", {{"keys", fadeInKeys}});
        go->SetActive(true);
        return fader;
    }

    std::vector<float> Weights(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(volume->Weight());
        }
        return out;
    }

    // Belongs to the fader made last, and must be set by MakeVolumeFader before Weights reads it.
    Engine::Ref<Engine::Volume> volume;
};

TEST_F(PostProcessFaderTest, WakesAtTheFadeInEndAndReplacesShortCurves) {
    // A curve with one key is too short and is replaced. Had it been kept, the weight on waking
    // would be its single value, 0.5, and not 0.
    auto fader = MakeVolumeFader(Engine::JsonValue::array({{{"time", 0}, {"value", 0.5}}}));
    EXPECT_FLOAT_EQ(volume->Weight(), 0.0f);  // the default fade-in curve at 1
    EXPECT_FALSE(fader->IsPlaying());
    EXPECT_FALSE(fader->IsFadeOut());
    fader->FadeInAsync(1.0f).Subscribe([](const Engine::Rx::Unit&) {});
    // Four frames are 0.5 s, half of the 1 s fade.
    Step(4);
    // The default fade-in curve is a flat-tangent S from 1 to 0: at 0.5 it is 0.5.
    EXPECT_NEAR(volume->Weight(), 0.5f, 1e-5f);
}

TEST_F(PostProcessFaderTest, FadeOutFollowsItsCurveAndEmitsAtTheFirstTickAfterTheEnd) {
    auto fader = MakeVolumeFader();
    std::vector<std::string> events;
    fader->FadeOutAsync(0.25f).Subscribe([&](const Engine::Rx::Unit&) { events.push_back("value"); },
                                         [&] { events.push_back("done"); });
    EXPECT_TRUE(fader->IsFadeOut());
    const auto weights = Weights(2);
    EXPECT_NEAR(weights[0], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(weights[1], 1.0f);
    // The weight has reached 1 after two frames, but the stream stays silent until the next step.
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"value", "done"}));
}

TEST_F(PostProcessFaderTest, NegativeDurationEndsAtOnceWithTheEndWeight) {
    auto fader = MakeVolumeFader();
    std::vector<std::string> events;
    fader->FadeOutAsync(-1.0f).Subscribe([&](const Engine::Rx::Unit&) { events.push_back("value"); },
                                         [&] { events.push_back("done"); });
    // No frame has run: the end weight, the value and the completion have all come by the time
    // Subscribe returns.
    EXPECT_EQ(events, (std::vector<std::string>{"value", "done"}));
    EXPECT_FLOAT_EQ(volume->Weight(), 1.0f);
    EXPECT_FALSE(fader->IsPlaying());
}

TEST_F(PostProcessFaderTest, ALaterFadeEndsTheEarlierStreamWithoutAValue) {
    auto fader = MakeVolumeFader();
    std::vector<std::string> events;
    fader->FadeOutAsync(1.0f).Subscribe([&](const Engine::Rx::Unit&) { events.push_back("out"); },
                                        [&] { events.push_back("out done"); });
    Step();
    fader->FadeInImmediate();
    // The replaced stream completes without a value, so a subscriber that acts on values does not
    // take the replacement for a finished fade.
    EXPECT_EQ(events, (std::vector<std::string>{"out done"}));
    EXPECT_FLOAT_EQ(volume->Weight(), 0.0f);

    // Disposing a subscription ends the watch, not the fade.
    auto subscription = fader->FadeOutAsync(0.25f).Subscribe([&](const Engine::Rx::Unit&) { events.push_back("x"); });
    subscription.Dispose();
    Step(3);
    EXPECT_FLOAT_EQ(volume->Weight(), 1.0f);
    // The count is still 1: the disposed subscription received nothing, although the weight went
    // on to 1.
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
