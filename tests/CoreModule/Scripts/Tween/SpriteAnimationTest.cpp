/*
 * Checks which sprite an animation puts on an image, either from a rate set directly or from
 * frames played by the host. The fixture builds four sprites on one game object; Make adds an
 * animation and fills its private settings through the field table, with sprites passed as
 * instance ids that LiveReferences resolves. ShownFrame then maps the image's override sprite back
 * to its index. The host advances 0.1 s per step, so played frames can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Tween/Function/SpriteAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/Tween/FieldData.h"

namespace {

using OrvantaGames::Core::SpriteAnimation;

Engine::HostOptions TenthSecondFrames() {
    Engine::HostOptions options;
    options.fixedDeltaTime = 0.1f;
    return options;
}

class SpriteAnimationTest : public ::testing::Test {
protected:
    // The member initializers have already created the object and its image when this body runs.
    SpriteAnimationTest() {
        object->AddComponent<Engine::UI::RectTransform>();
        auto texture = Engine::Texture::Create(64, 64);
        for (int i = 0; i < 4; ++i) {
            // Widths are 8, 16, 24 and 32, so the native size alone tells which frame is shown.
            frames.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8.0f * (i + 1), 8.0f), {0.5f, 0.5f}, 100,
                                                    "frame" + std::to_string(i)));
            // Make passes sprites by id, and an id that is not registered here makes the lookup
            // throw.
            references.Add(*frames.back().Get());
        }
    }

    // A sprite animation on the image's object with the given frames (-1: an empty entry).
    Engine::Ref<SpriteAnimation> Make(const std::vector<int>& indices, bool loop, int frameRate = 30,
                                      bool nativeSize = false) {
        // Each call adds one more component to the same object, so tests that call this in a loop
        // destroy the animation at the end of each round.
        auto animation = object->AddComponent<SpriteAnimation>();
        Engine::JsonValue sprites = Engine::JsonValue::array();
        for (int i : indices) {
            if (i < 0) sprites.push_back(nullptr);
            else sprites.push_back(Testing::RefTo(*frames[static_cast<std::size_t>(i)].Get()));
        }
        Testing::ReadFields(*animation.Get(),
                            {{"_frameRate", frameRate}, {"_loop", loop}, {"_applyNativeSize", nativeSize}, {"_sprites", sprites}},
                            references);
        return animation;
    }

    int ShownFrame() const {
        auto shown = image->OverrideSprite();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (shown == frames[i]) return static_cast<int>(i);
        }
        // Also the answer when no override is set, which is how tests see that the image was left
        // alone.
        return -1;
    }

    // Members are built in this order: the host before the objects that live in it, and the object
    // before the image added to it.
    Engine::Host host{TenthSecondFrames()};
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("animated");
    Engine::Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
    std::vector<Engine::Ref<Engine::Sprite>> frames;
    Testing::LiveReferences references;
};

struct RateCase {
    std::vector<int> frames;
    bool loop;
    float rate;
    int shown;  // -1: the image is left unchanged
};

TEST_F(SpriteAnimationTest, RatePicksTheFrameAndStepsDownOverEmptyEntries) {
    // The index is the rate times the frame count, rounded down: 0.5 * 4 shows frame 2. Without
    // looping it is held within the list, so 7.0 shows 3 and -1.0 shows 0; with looping 1.25 * 4 =
    // 5 wraps to 1. For {0, -1, 2} at 0.5 the index 1 is empty and steps down to 0, while {-1, 1}
    // at 0.2 has nothing below index 0 and changes nothing.
    const RateCase cases[] = {
        {{0, 1, 2, 3}, false, 1.0f, 3},  {{0, 1, 2, 3}, true, 1.0f, 0},  {{0, 1, 2, 3}, false, 0.5f, 2},
        {{0, 1, 2, 3}, true, 1.25f, 1},  {{0, 1, 2, 3}, false, 7.0f, 3}, {{0, 1, 2, 3}, false, -1.0f, 0},
        {{0, -1, 2}, false, 0.5f, 0},    {{-1, 1}, false, 0.2f, -1},     {{0, 1, 2, 3}, true, -0.25f, -1},
    };
    for (const auto& c : cases) {
        // Clears what the previous case showed, so -1 can only mean that this case set nothing.
        image->SetOverrideSprite(nullptr);
        auto animation = Make(c.frames, c.loop);
        animation->SetCurrentRate(c.rate);
        EXPECT_EQ(ShownFrame(), c.shown) << "rate " << c.rate << " loop " << c.loop;
        Engine::DestroyImmediate(Engine::Ref<Engine::Object>(animation.Get()));
    }
}

TEST_F(SpriteAnimationTest, WithoutFramesRateIsIgnoredAndThePositionKept) {
    auto animation = Make({}, false);
    animation->SetCurrentRate(0.5f);
    EXPECT_EQ(animation->CurrentRate(), 0.0f);
    EXPECT_FALSE(image->OverrideSprite());
    EXPECT_EQ(animation->Duration(), 0.0f);
}

TEST_F(SpriteAnimationTest, FrameRateOfZeroOrLessNeverAnimates) {
    for (int frameRate : {0, -5}) {
        auto animation = Make({0, 1, 2, 3}, false, frameRate);
        animation->SetCurrentRate(0.5f);
        animation->Play();
        host.RunFrames(3);
        EXPECT_FALSE(image->OverrideSprite()) << frameRate;
        // Neither the rate set directly nor three played frames moved the position.
        EXPECT_EQ(animation->CurrentRate(), 0.0f);
        EXPECT_EQ(animation->Duration(), 0.0f);
        Engine::DestroyImmediate(Engine::Ref<Engine::Object>(animation.Get()));
    }
}

TEST_F(SpriteAnimationTest, PlayAdvancesByUnscaledTimeAndStopsOnTheLastFrame) {
    Engine::Time::SetTimeScale(0.0f);  // the animation ignores the global time scale
    auto animation = Make({0, 1, 2, 3}, false, 10);  // 0.4 s
    animation->Play();
    // Play shows the first frame at once, before the host steps.
    EXPECT_EQ(ShownFrame(), 0);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        host.Step();
        shown.push_back(ShownFrame());
    }
    // Each step adds 0.1 of 0.4 s, a rate of 0.25, so the frames are 1, 2, 3. The fourth step
    // reaches rate 1 and stops on the last frame, and the fifth changes nothing.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(SpriteAnimationTest, LoopingPlayWrapsAndTimeScaleSpeedsItUp) {
    auto animation = Make({0, 1, 2, 3}, true, 10);
    animation->SetTimeScale(2.0f);
    animation->Play();
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        host.Step();
        shown.push_back(ShownFrame());
    }
    // At double speed a step covers 0.2 of 0.4 s, so the rate goes to 0.5, which is frame 2, and
    // then to 1.0, which wraps to frame 0.
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 2, 0}));
    EXPECT_TRUE(animation->IsPlaying());
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(ShownFrame(), 0);
}

TEST_F(SpriteAnimationTest, NativeSizeFollowsTheShownFrame) {
    auto animation = Make({0, 1, 2, 3}, false, 30, true);
    animation->SetCurrentRate(0.6f);
    // 0.6 * 4 = 2.4 picks frame 2, whose width is 8 * 3 = 24.
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Engine::Vector2(24, 8));
}

}  // namespace
