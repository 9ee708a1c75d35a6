/*
 * Builds the time service from its resource template, in a host that advances 0.5 s per frame, and
 * checks it through its static accessors. The four layers form one chain, application, event, game
 * and logic, so a scale set on one also slows or speeds those below it. After the updates of a
 * frame the service adds each layer's scaled delta to that layer's running time. Scope objects put
 * a temporary local scale on a layer and give the base scale back at the end, whatever order they
 * end in. The last tests cover destroying the service and calling it when there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Time/Time.h"

namespace {

using namespace OrvantaGames::Core;

Engine::HostOptions Options() {
    Engine::HostOptions options;
    // The macro has to be a string literal, since it is joined to the folder name by literal
    // concatenation.
    options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
    options.fixedDeltaTime = 0.5f;
    return options;
}

// A host with the time service made from its template.
class TimeSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto prototype = Engine::Resources::Load<Engine::GameObject>("PermanentFeature/TimeSystem");
        ASSERT_TRUE(prototype);
        service = Engine::Instantiate(prototype);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // static accessors without checking again.
        ASSERT_TRUE(TimeSystem::Exists());
    }

    // Declared before the service handle, so the host is built first and destroyed after it.
    Engine::Host host{Options()};
    Engine::Ref<Engine::GameObject> service;
};

TEST_F(TimeSystemTest, TemplateBuildsTheChainOfFourLayers) {
    EXPECT_EQ(TimeSystem::Application()->ParentTimeLayer(), nullptr);
    EXPECT_EQ(TimeSystem::Event()->ParentTimeLayer(), TimeSystem::Application());
    EXPECT_EQ(TimeSystem::Game()->ParentTimeLayer(), TimeSystem::Event());
    EXPECT_EQ(TimeSystem::GameLogic()->ParentTimeLayer(), TimeSystem::Game());
    // Both arrays must keep the same order, as they are matched by index. Direction is the type
    // that selects the layer returned by Event().
    const TimeLayerType types[] = {TimeLayerType::Application, TimeLayerType::Direction, TimeLayerType::Game,
                                   TimeLayerType::Logic};
    const std::shared_ptr<TimeLayer> layers[] = {TimeSystem::Application(), TimeSystem::Event(), TimeSystem::Game(),
                                                 TimeSystem::GameLogic()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TimeSystem::GetSystemTimeLayer(types[i]), layers[i]);
        EXPECT_EQ(TimeSystem::Instance()->GetTimeLayer(types[i]), layers[i]);
    }
    // A value that matches no layer gives null and 0 here, whereas a scope made for such a value
    // throws.
    EXPECT_EQ(TimeSystem::GetSystemTimeLayer(static_cast<TimeLayerType>(4)), nullptr);
    EXPECT_EQ(TimeSystem::GetSystemTime(static_cast<TimeLayerType>(4)), 0.0f);
}

TEST_F(TimeSystemTest, SumsEachLayersScaledTimeAfterTheUpdates) {
    TimeSystem::Game()->SetLocalTimeScale(2.0f);
    TimeSystem::GameLogic()->SetLocalTimeScale(0.0f);
    host.RunFrames(3);  // 0.5 s each
    // Three frames of 0.5 s give 1.5 s. The game layer doubles that to 3.0 s, and the logic
    // layer's own 0 keeps its sum at 0.
    EXPECT_FLOAT_EQ(TimeSystem::ApplicationTime(), 1.5f);
    EXPECT_FLOAT_EQ(TimeSystem::EventTime(), 1.5f);
    EXPECT_FLOAT_EQ(TimeSystem::GameTime(), 3.0f);
    EXPECT_FLOAT_EQ(TimeSystem::GameLogicTime(), 0.0f);
    EXPECT_FLOAT_EQ(TimeSystem::GetSystemTime(TimeLayerType::Game), 3.0f);
    // The delta covers the last frame alone: 0.5 s x 2 = 1.0 s.
    EXPECT_FLOAT_EQ(TimeSystem::Game()->DeltaTime(), 1.0f);
    EXPECT_EQ(TimeSystem::Instance()->GetTimestamp(), 1);
}

TEST_F(TimeSystemTest, ScopesThatEndInOrderRestoreTheBaseScale) {
    auto game = TimeSystem::Game();
    auto a = std::make_unique<TimeSystem::ChangeTimeScaleScope>(TimeLayerType::Game, 2.0f);
    auto b = std::make_unique<TimeSystem::ChangeTimeScaleScope>(TimeLayerType::Game, 3.0f);
    EXPECT_EQ(game->LocalTimeScale(), 3.0f);
    b->Dispose();
    EXPECT_EQ(game->LocalTimeScale(), 2.0f);
    a->Dispose();
    EXPECT_EQ(game->LocalTimeScale(), 1.0f);
}

TEST_F(TimeSystemTest, ScopesThatEndOutOfOrderStillRestoreTheBaseScale) {
    auto game = TimeSystem::Game();
    game->SetLocalTimeScale(0.5f);
    std::vector<float> seen;
    {
        TimeSystem::ChangeTimeScaleScope a(TimeLayerType::Game, 2.0f);
        TimeSystem::ChangeTimeScaleScope b(TimeLayerType::Game, 3.0f);
        TimeSystem::ChangeTimeScaleScope c(TimeLayerType::Game, 4.0f);
        seen.push_back(game->LocalTimeScale());
        b.Dispose();  // not the newest: the newest live one still applies
        seen.push_back(game->LocalTimeScale());
        // With b already ended, the scale falls back from 4 to the 2 of a, not to the 3 of b.
        // Ending a then gives the base of 0.5 that was set before the scopes, not a fixed 1.
        c.Dispose();
        seen.push_back(game->LocalTimeScale());
        a.Dispose();
        seen.push_back(game->LocalTimeScale());
        // Repeated disposal must do nothing, also because the destructors run on these ended
        // scopes when the block closes.
        c.Dispose();  // again: nothing
        seen.push_back(game->LocalTimeScale());
    }
    EXPECT_EQ(seen, (std::vector<float>{4.0f, 4.0f, 2.0f, 0.5f, 0.5f}));

    TimeSystem::ChangeTimeScaleScope first(TimeLayerType::Game, 2.0f);
    TimeSystem::ChangeTimeScaleScope second(TimeLayerType::Game, 3.0f);
    first.Dispose();
    EXPECT_EQ(game->LocalTimeScale(), 3.0f);
    // The second scope began while the scale was 2. Restoring the value it found would leave 2
    // behind, so the expected result is the base, 0.5.
    second.Dispose();
    EXPECT_EQ(game->LocalTimeScale(), 0.5f);
}

TEST_F(TimeSystemTest, ScopeEndsWhenItGoesOutOfScope) {
    {
        // Scopes go through the same clamping as a direct change: -3 becomes 0.
        TimeSystem::ChangeTimeScaleScope scope(TimeLayerType::Logic, -3.0f);
        EXPECT_EQ(TimeSystem::GameLogic()->LocalTimeScale(), 0.0f);
    }
    EXPECT_EQ(TimeSystem::GameLogic()->LocalTimeScale(), 1.0f);
}

TEST_F(TimeSystemTest, AfterAScopeEndsTheLogicLayerStillFollowsTheGameLayer) {
    {
        TimeSystem::ChangeTimeScaleScope scope(TimeLayerType::Game, 0.0f);
        EXPECT_EQ(TimeSystem::GameLogic()->TimeScale().Value(), 0.0f);
    }
    // The scope must leave the layer itself and its link to the logic layer in place, so a later
    // change still passes down: 0.25 x 1 = 0.25.
    TimeSystem::Game()->SetLocalTimeScale(0.25f);
    EXPECT_EQ(TimeSystem::GameLogic()->TimeScale().Value(), 0.25f);
}

TEST_F(TimeSystemTest, ScopeForAnUnknownLayerFails) {
    EXPECT_THROW(TimeSystem::ChangeTimeScaleScope(static_cast<TimeLayerType>(7), 2.0f), Engine::NullReferenceException);
}

TEST_F(TimeSystemTest, DestroyingTheServiceDisposesItsLayersChildrenFirst) {
    std::vector<int> order;
    std::vector<Engine::Disposable> subscriptions;
    // These handles keep the layers alive past the service, whose accessors throw once it is
    // destroyed.
    const std::shared_ptr<TimeLayer> layers[] = {TimeSystem::Application(), TimeSystem::Event(), TimeSystem::Game(),
                                                 TimeSystem::GameLogic()};
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value so that each callback reports its own layer; the shared
        // list is captured by reference.
        subscriptions.push_back(layers[i]->OnDisposeAsObservable().Subscribe([&order, i](const Engine::Rx::Unit&) { order.push_back(i); }));
    }
    Engine::DestroyImmediate(service);
    // Logic goes first and application last. A parent disposed earlier would move its living child
    // onto the engine scale for a moment.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(TimeSystem::Exists());
    EXPECT_THROW(TimeSystem::Application(), Engine::NullReferenceException);
    EXPECT_THROW(TimeSystem::GetSystemTime(TimeLayerType::Game), Engine::NullReferenceException);
}

TEST(TimeSystemWithoutInstance, StaticMembersFail) {
    Engine::Host host;
    EXPECT_THROW(TimeSystem::Game(), Engine::NullReferenceException);
    EXPECT_THROW(TimeSystem::GameTime(), Engine::NullReferenceException);
}

}  // namespace
