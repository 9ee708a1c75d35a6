/*
 * Exercises time layers, whose published scale is their own local scale multiplied by the parent's
 * scale, or by the engine's scale when they have no parent. A local scale change is worked out
 * down the chain before the setter returns, while a change of the engine scale alone waits for the
 * next host step. The fixture's host runs with a fixed frame of 0.1 s, which gives DeltaTime a
 * known base. Later tests follow what pausing, disposing and changing parents do to a child's
 * scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/TimeLayer.h"
#include "Engine/Host/Host.h"
#include "Engine/Time/Time.h"

namespace {

using namespace OrvantaGames::Core;

class TimeLayerTest : public ::testing::Test {
protected:
    // As a fixture member the host is there before a test makes its first layer, and it outlives
    // the layers held by the test body.
    Engine::Host host{[] {
        Engine::HostOptions o;
        o.fixedDeltaTime = 0.1f;
        return o;
    }()};
};

TEST_F(TimeLayerTest, ChildTakesItsParentsScaleAtOnce) {
    auto parent = std::make_shared<TimeLayer>();
    parent->SetLocalTimeScale(0.5f);
    auto child = std::make_shared<TimeLayer>(parent);
    EXPECT_EQ(child->TimeScale().Value(), 0.5f);
    child->SetLocalTimeScale(2.0f);
    EXPECT_EQ(child->TimeScale().Value(), 1.0f);
    EXPECT_EQ(child->ParentTimeLayer(), parent);
}

TEST_F(TimeLayerTest, ParentScaleReachesEveryDescendantInTheSameCall) {
    auto root = std::make_shared<TimeLayer>();
    auto middle = std::make_shared<TimeLayer>(root);
    auto leaf = std::make_shared<TimeLayer>(middle);
    leaf->SetLocalTimeScale(3.0f);
    host.Step();
    root->SetLocalTimeScale(0.0f);
    EXPECT_EQ(middle->TimeScale().Value(), 0.0f);
    EXPECT_EQ(leaf->TimeScale().Value(), 0.0f);
    EXPECT_EQ(leaf->DeltaTime(), 0.0f);
    root->SetLocalTimeScale(1.0f);
    // The leaf kept its own 3 while the root stood at 0, so the product comes back as 1 x 1 x 3 =
    // 3 and the 0.1 s frame reads as 0.3 s.
    EXPECT_EQ(leaf->TimeScale().Value(), 3.0f);
    EXPECT_FLOAT_EQ(leaf->DeltaTime(), 0.3f);
}

TEST_F(TimeLayerTest, ScaleChangesArePublishedOnlyWhenTheyChange) {
    auto root = std::make_shared<TimeLayer>();
    std::vector<float> seen;
    auto subscription = root->TimeScale().Subscribe([&](float v) { seen.push_back(v); });
    root->SetLocalTimeScale(2.0f);
    root->SetLocalTimeScale(2.0f);
    root->SetLocalTimeScale(-3.0f);
    EXPECT_EQ(root->LocalTimeScale(), 0.0f);
    // The 1 is the current value, delivered on subscribing. The repeated 2 publishes nothing, and
    // -3 is clamped to 0 first.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f, 0.0f}));
    subscription.Dispose();
}

TEST_F(TimeLayerTest, RootFollowsTheEngineScaleFromTheNextUpdate) {
    Engine::Time::SetTimeScale(0.5f);
    auto root = std::make_shared<TimeLayer>();
    // Construction does not take over the engine's 0.5; the new root stays at 1 until a step
    // updates it.
    EXPECT_EQ(root->TimeScale().Value(), 1.0f);
    host.Step();
    EXPECT_EQ(root->TimeScale().Value(), 0.5f);
    Engine::Time::SetTimeScale(2.0f);
    EXPECT_EQ(root->TimeScale().Value(), 0.5f);
    host.Step();
    EXPECT_EQ(root->TimeScale().Value(), 2.0f);
}

TEST_F(TimeLayerTest, PausedLayerReportsZeroWhateverItsParentDoes) {
    auto parent = std::make_shared<TimeLayer>();
    auto child = std::make_shared<TimeLayer>(parent);
    child->SetLocalTimeScale(2.0f);
    child->Pause();
    parent->SetLocalTimeScale(4.0f);
    EXPECT_EQ(child->TimeScale().Value(), 0.0f);
    child->Resume();
    // The parent's change to 4 was hidden by the pause but not lost: 4 x 2 = 8.
    EXPECT_EQ(child->TimeScale().Value(), 8.0f);
}

TEST_F(TimeLayerTest, DisposedParentLeavesChildrenOnTheEngineScale) {
    host.Step();
    Engine::Time::SetTimeScale(0.25f);
    auto parent = std::make_shared<TimeLayer>();
    parent->SetLocalTimeScale(4.0f);
    auto child = std::make_shared<TimeLayer>(parent);
    child->SetLocalTimeScale(2.0f);
    EXPECT_EQ(child->TimeScale().Value(), 2.0f);  // 0.25 x 4 x 2
    std::vector<int> events;
    auto s = parent->OnDisposeAsObservable().Subscribe([&](const Engine::Rx::Unit&) { events.push_back(1); },
                                                       [&] { events.push_back(2); });
    parent->Dispose();
    EXPECT_EQ(events, (std::vector<int>{1, 2}));
    EXPECT_EQ(child->ParentTimeLayer(), nullptr);
    // With the parent's factor of 4 gone, the engine scale takes its place: 0.25 x 2 = 0.5.
    EXPECT_EQ(child->TimeScale().Value(), 0.5f);
    // A later subscriber to the dispose stream gets only the completion.
    std::vector<int> late;
    parent->OnDisposeAsObservable().Subscribe([&](const Engine::Rx::Unit&) { late.push_back(1); },
                                              [&] { late.push_back(2); });
    EXPECT_EQ(late, (std::vector<int>{2}));
    // The disposed layer keeps its scale and still takes local scales.
    EXPECT_EQ(parent->TimeScale().Value(), 1.0f);
    parent->SetLocalTimeScale(2.0f);
    // The disposed layer still multiplies by the engine scale: 0.25 x 2 = 0.5.
    EXPECT_EQ(parent->TimeScale().Value(), 0.5f);
    EXPECT_EQ(child->TimeScale().Value(), 0.5f);  // no longer attached
}

TEST_F(TimeLayerTest, ReparentingFollowsTheNewParent) {
    auto a = std::make_shared<TimeLayer>();
    auto b = std::make_shared<TimeLayer>();
    a->SetLocalTimeScale(2.0f);
    b->SetLocalTimeScale(3.0f);
    auto child = std::make_shared<TimeLayer>(a);
    child->SetParent(b);
    EXPECT_EQ(child->TimeScale().Value(), 3.0f);
    // A child still listening to its old parent would jump to 10 here.
    a->SetLocalTimeScale(10.0f);
    EXPECT_EQ(child->TimeScale().Value(), 3.0f);
}

TEST_F(TimeLayerTest, ChildMayOutliveTheLastHolderOfItsParent) {
    std::shared_ptr<TimeLayer> child;
    {
        auto parent = std::make_shared<TimeLayer>();
        child = std::make_shared<TimeLayer>(parent);
        // Disposing cuts the child loose before the block drops the local handle, so the child
        // must then work without its parent.
        parent->Dispose();
    }
    child->SetLocalTimeScale(0.5f);
    EXPECT_EQ(child->TimeScale().Value(), 0.5f);
}

}  // namespace
