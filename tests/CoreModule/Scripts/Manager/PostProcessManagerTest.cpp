/*
 * Drives a post-process manager through simulated frames and checks the weights it writes to one
 * base volume and two custom volumes. The fixture builds the objects and wakes the manager; tests
 * then start a run, step the host by fixed quarter seconds and compare the weights seen after the
 * steps. Completion, fault and cancellation are read from the returned task.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/Manager/PostProcessManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::CancellationToken;
using Engine::Ref;
using Engine::Task;
using Engine::Volume;
using OrvantaGames::Core::PostProcessManager;
using OrvantaGames::Core::Tween::EaseType;

class PostProcessManagerTest : public ::testing::Test {
protected:
    PostProcessManagerTest() {
        Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();
        auto go = Engine::GameObject::Create("post");
        // The object stays inactive until the designer fields are set, so the manager wakes at
        // SetActive(true) with its volumes already in place.
        go->SetActive(false);
        base = go->AddComponent<Volume>();
        // Weights of 0.3 and 0.4 are neither 0 nor 1, so the wake test can tell that the manager
        // wrote the values found there.
        base->SetWeight(0.3f);
        for (int i = 0; i < 2; ++i) {
            custom.push_back(Engine::GameObject::Create("custom")->AddComponent<Volume>());
            custom.back()->SetWeight(0.4f);
        }
        manager = go->AddComponent<PostProcessManager>();
        Testing::DesignerFields::SetRef(*manager, "_baseVolume", *base);
        Testing::DesignerFields::SetRefs(*manager, "_customVolumes", {custom[0].Get(), custom[1].Get()});
        go->SetActive(true);
        profile = Engine::VolumeProfile::Create("effect");
    }

    // The sample is taken after the step, so the starting weight is not in the list; four frames
    // cover one second.
    std::vector<float> Weights(const Ref<Volume>& volume, int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            host.Step(0.25f);
            out.push_back(volume->Weight());
        }
        return out;
    }

    // Declared first, so it is constructed before the constructor body creates engine objects and
    // destroyed after the references below.
    Engine::Host host;
    Ref<Volume> base;
    std::vector<Ref<Volume>> custom;
    Ref<PostProcessManager> manager;
    Ref<Engine::VolumeProfile> profile;
};

TEST_F(PostProcessManagerTest, WakesWithTheBaseFullAndTheCustomVolumesOff) {
    EXPECT_EQ(base->Weight(), 1.0f);
    EXPECT_EQ(custom[0]->Weight(), 0.0f);
    EXPECT_EQ(custom[1]->Weight(), 0.0f);
}

TEST_F(PostProcessManagerTest, EasedRunsForwardAndReversed) {
    Task<> forward = manager->PlayAsync(1, profile, 1.0f, EaseType::Linear);
    EXPECT_EQ(custom[1]->Profile(), profile);
    EXPECT_EQ(Weights(custom[1], 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(forward.IsCompletedSuccessfully());

    Task<> back = manager->PlayAsync(1, profile, 1.0f, EaseType::Linear, true);
    EXPECT_EQ(Weights(custom[1], 4), (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(back.IsCompletedSuccessfully());
    EXPECT_EQ(base->Weight(), 1.0f);
}

TEST_F(PostProcessManagerTest, CurveFormIgnoresReverse) {
    // The curve falls straight from 1 to 0, so a 0.5 s run gives 0.5 after one step and 0 after
    // two. Were the reverse flag honoured, the last sample would be 1.
    Engine::AnimationCurve down({Engine::Keyframe(0, 1, -1, -1), Engine::Keyframe(1, 0, -1, -1)});
    Task<> run = manager->PlayAsync(0, profile, 0.5f, down, true);
    EXPECT_EQ(Weights(custom[0], 2), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(PostProcessManagerTest, RunsThatDoNothing) {
    struct Case {
        const char* what;
        int32_t index;
        float duration;
    };
    const Case cases[] = {{"index at the length", 2, 1.0f}, {"zero duration", 0, 0.0f}, {"negative duration", 0, -1.0f}};
    for (const auto& c : cases) {
        Task<> run = manager->PlayAsync(c.index, profile, c.duration, EaseType::Linear);
        EXPECT_TRUE(run.IsCompletedSuccessfully()) << c.what;
        EXPECT_FALSE(custom[0]->Profile()) << c.what;
    }
    // A negative index differs from one past the end: the call still returns a task, and the
    // exception surfaces at GetResult.
    Task<> negative = manager->PlayAsync(-1, profile, 1.0f, EaseType::Linear);
    EXPECT_TRUE(negative.IsFaulted());
    EXPECT_THROW(negative.GetResult(), Engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(manager->PlayAsync(0, profile, 1.0f, EaseType::Linear, false, CancellationToken::Canceled())
                    .IsCanceled());
    EXPECT_FALSE(custom[0]->Profile());
}

TEST_F(PostProcessManagerTest, CancellingStopsAtTheNextTestLeavingTheWeight) {
    Engine::CancellationTokenSource cts;
    Task<> run = manager->PlayAsync(0, profile, 1.0f, [](float r) { return r; }, false, cts.Token());
    host.Step(0.25f);
    cts.Cancel();
    EXPECT_FALSE(run.IsCompleted());
    // The step after Cancel still moves the weight on to 0.5; the one after that ends the run
    // without resetting or finishing it.
    EXPECT_EQ(Weights(custom[0], 2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_TRUE(run.IsCanceled());
}

}  // namespace
