/*
 * Tests the base rules of a world behaviour against real services and a game system, through a
 * small subclass that counts the values it hears. The fixture starts the services, then builds the
 * game system and the behaviour, and lends the behaviour its stream. Tests set designer fields by
 * name, call Setup, OnActivate and Cleanup by hand, and read back visibility, counts or the
 * outcome of sound tasks. Delays run in stepped frames of 0.25 s.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rx/Subject.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Scripts/GameTestSupport.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Mystery = Constants::MysteryType;
using Se = Constants::SeType;

// A world behaviour with the base rules, which counts the values of a stream it subscribes to
// in each set-up pass.
class CountingBehaviour final : public InteractiveBehaviour {
public:
    bool EvaluateSystemLogic() const override { return false; }
    void Setup() override {
        // The base pass comes first, and the subscription joins its disposable so that the next
        // Setup or Cleanup ends it. A bare subscription would stay, and a second Setup would count
        // each value twice.
        InteractiveBehaviour::Setup();
        SetupDisposable().Add(source->Subscribe([this](int) { ++heard; }));
    }
    // Not owned. Setup dereferences it without a check, so it must be set before the first pass.
    Engine::Rx::Subject<int>* source = nullptr;
    int heard = 0;
};

class InteractiveBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");
        services.Create("TimeSystem");
        services.Create("GameScoreSystem");
        services.Create("SoundSystem");
        auto systemObject = Engine::GameObject::Create("GameSystem");
        system = systemObject->AddComponent<BrimwaldGameSystem>();
        auto graph = Testing::MakeRecord<CameraCutSettingData>();
        Testing::DesignerFields::SetRef(*system, "_cameraCutSettingData", *graph);
        system->SetupGame(1, 1, nullptr);
        behaviourObject = Engine::GameObject::Create("Behaviour");
        behaviour = behaviourObject->AddComponent<CountingBehaviour>();
        behaviour->source = &stream;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) services.HostRef().Step(0.25f);
    }

    // Members are destroyed in reverse order, so the services, declared first, outlive the refs
    // and the stream.
    Testing::PermanentServiceHost services;
    Engine::Ref<BrimwaldGameSystem> system;
    Engine::Ref<Engine::GameObject> behaviourObject;
    Engine::Ref<CountingBehaviour> behaviour;
    Engine::Rx::Subject<int> stream;
};

TEST_F(InteractiveBehaviourTest, ThePremiseCountsWhenNoneOrSolved) {
    EXPECT_EQ(behaviour->Sortorder(), 1);
    EXPECT_TRUE(behaviour->CheckActive());  // premise None
    Testing::DesignerFields::Set(*behaviour, "_premiseMysteryType", static_cast<int64_t>(Mystery::HatColor));
    EXPECT_FALSE(behaviour->CheckActive());
    system->SaveSolveMystery(Mystery::HatColor);
    EXPECT_TRUE(behaviour->CheckActive());  // read anew on every call
    EXPECT_TRUE(behaviour->IsClearedPremiseMystery());
}

TEST_F(InteractiveBehaviourTest, EachSetupPassReplacesTheLastAndCleanupHidesTheObject) {
    // Hidden first, so that the check below proves Setup itself shows the object.
    behaviourObject->SetActive(false);
    behaviour->Setup();
    behaviour->Setup();
    EXPECT_TRUE(behaviourObject->ActiveSelf());
    stream.OnNext(1);
    EXPECT_EQ(behaviour->heard, 1);  // one subscription, not two
    behaviour->OnActivate();
    EXPECT_TRUE(behaviour->IsActive());
    behaviour->Cleanup();
    EXPECT_FALSE(behaviourObject->ActiveSelf());
    stream.OnNext(2);
    EXPECT_EQ(behaviour->heard, 1);
    behaviour->OnDeactivate();
    EXPECT_FALSE(behaviour->IsActive());
}

TEST_F(InteractiveBehaviourTest, SoundWaitsItsDelaysInFrameTimeAndNoneNeverPlays) {
    struct Case {
        const char* name;
        float delay, seDelay;
        Se own;
        int framesToStart;  // frames of 0.25 s before the task ends; -1: at once
        bool plays;
    };
    // Delays below zero count as none. In the third row 0.25 + 0.5 = 0.75 s makes 3 frames. In the
    // last only the call's 0.5 s counts, 2 frames; adding the 2.0 s would make 10.
    const Case cases[] = {
        {"no delay", 0.0f, 0.0f, Se::Click02, -1, true},
        {"negative delay", -1.0f, -3.0f, Se::Click02, -1, true},
        {"both delays add up", 0.25f, 0.5f, Se::Click02, 3, true},
        {"own sound None waits the call's delay only", 0.5f, 2.0f, Se::None, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::DesignerFields::Set(*behaviour, "_seType", static_cast<int>(c.own));
        Testing::DesignerFields::Set(*behaviour, "_seDelay", c.seDelay);
        auto task = behaviour->PlayOwnSeAsync({}, c.delay);
        int frames = 0;
        // The cap of 20 frames, 5 s, turns a task that never ends into a failed assertion instead
        // of a hang.
        while (!task.IsCompleted() && frames < 20) {
            Step();
            ++frames;
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(frames, c.framesToStart < 0 ? 0 : c.framesToStart);
        EXPECT_EQ(static_cast<bool>(task.GetResult()), c.plays);
        Step(20);  // let the clip end
    }
    // Unlike PlayOwnSeAsync, which waits the call's delay even for None, this one skips the 5 s.
    auto none = behaviour->PlaySeAsync({}, 5.0f, Se::None);
    ASSERT_TRUE(none.IsCompletedSuccessfully());  // no wait
    EXPECT_FALSE(none.GetResult());
    // Cancellation wins over None: the task ends as cancelled, not as a success with an empty
    // result.
    EXPECT_TRUE(behaviour->PlaySeAsync(Engine::CancellationToken::Canceled(), 0.0f, Se::None).IsCanceled());
}

TEST_F(InteractiveBehaviourTest, ASoundWithEverySourceBusyIsDroppedWithoutFailing) {
    std::vector<bool> played;
    // No frame passes between the calls, so no clip can end and free its source. The fifth task
    // still succeeds, but its result is empty.
    for (int i = 0; i < 5; ++i) {
        auto task = behaviour->PlaySeAsync({}, 0.0f, Se::Click01);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        played.push_back(static_cast<bool>(task.GetResult()));
    }
    EXPECT_EQ(played, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(InteractiveBehaviourTest, DestructionEndsTheSubscriptionsForGood) {
    behaviour->Setup();
    Engine::DestroyImmediate(behaviourObject);
    // The subscribed lambda holds a raw this, so the value must not reach it once the behaviour is
    // gone.
    stream.OnNext(1);
    EXPECT_FALSE(behaviour);
}

}  // namespace
