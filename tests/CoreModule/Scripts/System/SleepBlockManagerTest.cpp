/*
 * Checks the blocks that keep the screen awake: the sleep timeout changes when the first block
 * appears and when the last one goes, and stays alone in between. Later tests cover the two
 * helpers that tie a block to something else, WithSleepBlock to a task and UnblockSleep to a
 * stream. Blocks are counted in state shared through static calls, so each test runs in its own
 * engine and the table test also calls Setup between cases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/SleepBlockManager.h"
#include "CoreModule/Scripts/System/SleepBlockManagerExtensions.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::Screen;

constexpr int32_t Untouched = 30;  // a value no block ever writes

class SleepBlocks : public ::testing::Test {
protected:
    // A new engine for each test, with which the count of live blocks and the keys start over.
    Engine::Host host;
};

TEST_F(SleepBlocks, TimeoutIsWrittenOnlyWhenTheBlockedStateChanges) {
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
    auto a = SleepBlockManager::Block();
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    // Plants a value that the manager does not use. If it is still there after a step, that step
    // wrote nothing, which comparing with NeverSleep could not show.
    Screen::SetSleepTimeout(Untouched);
    auto b = SleepBlockManager::Block();
    EXPECT_EQ(Screen::SleepTimeout(), Untouched);  // second block: no write
    a->Dispose();
    EXPECT_EQ(Screen::SleepTimeout(), Untouched);  // one block still alive: no write
    EXPECT_EQ(SleepBlockManager::BlockCount(), 1u);
    b->Dispose();
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
    EXPECT_EQ(SleepBlockManager::BlockCount(), 0u);
}

TEST_F(SleepBlocks, ReleasingTwiceChangesNothingTheSecondTime) {
    auto a = SleepBlockManager::Block();
    auto b = SleepBlockManager::Block();
    a->Dispose();
    // The second release of a must not count against b, so one block stays and the screen remains
    // awake.
    a->Dispose();
    EXPECT_EQ(SleepBlockManager::BlockCount(), 1u);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    b->Dispose();
    Screen::SetSleepTimeout(Untouched);
    // No block is left here, yet releasing b again must not write the system setting a second
    // time.
    b->Dispose();
    EXPECT_EQ(Screen::SleepTimeout(), Untouched);
}

TEST_F(SleepBlocks, KeysCountFromOneForEachEngineAndLabelTheCaller) {
    // Block hands back a general disposable pointer; the cast reaches the key and the caller
    // labels.
    auto first = std::static_pointer_cast<SleepBlockManager::SleepBlockInfo>(SleepBlockManager::Block("Play", "/a/b/Game.cpp", 12));
    auto second = std::static_pointer_cast<SleepBlockManager::SleepBlockInfo>(SleepBlockManager::Block());
    EXPECT_EQ(first->Key(), 1);
    EXPECT_EQ(second->Key(), 2);
    // The method name gets "()" added, and the path is reduced to its last part.
    EXPECT_EQ(first->CallerMethodName(), "Play()");
    EXPECT_EQ(first->CallerFileInfo(), "Game.cpp(Line-12)");
    // Without arguments the labels come from the calling place. Searching backwards from position
    // 0 is a starts-with check, which leaves the line number open so that edits to this file do
    // not break the test.
    EXPECT_EQ(second->CallerFileInfo().rfind("SleepBlockManagerTest.cpp(Line-", 0), 0u);
    EXPECT_NE(second->CallerMethodName().find("TestBody()"), std::string::npos);
}

TEST_F(SleepBlocks, SetupDropsLiveBlocksForGood) {
    auto a = SleepBlockManager::Block();
    auto b = SleepBlockManager::Block();
    // Drops both blocks at once and restores the system setting, although neither was released.
    SleepBlockManager::Setup();
    EXPECT_EQ(SleepBlockManager::BlockCount(), 0u);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
    Screen::SetSleepTimeout(Untouched);
    // The dropped block is no longer known, so its release does not touch the timeout.
    a->Dispose();
    EXPECT_EQ(Screen::SleepTimeout(), Untouched);
    // A new block after Setup blocks again and gets the next key.
    auto c = std::static_pointer_cast<SleepBlockManager::SleepBlockInfo>(SleepBlockManager::Block());
    // Setup clears the blocks but not the key counter: keys 1 and 2 were used, so this one is 3.
    EXPECT_EQ(c->Key(), 3);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
}

TEST_F(SleepBlocks, WithSleepBlockHoldsOneBlockForTheWholeAwait) {
    struct Case {
        const char* name;
        int outcome;  // 0 result, 1 failure, 2 cancellation
    };
    for (const Case& c : {Case{"result", 0}, Case{"failure", 1}, Case{"cancel", 2}}) {
        Engine::TaskCompletionSource<int> source;
        Engine::Task<int> held = SleepBlockManagerExtensions::WithSleepBlock(source.Task());
        // The block is taken by the call itself, while the awaited task is still open.
        EXPECT_EQ(SleepBlockManager::BlockCount(), 1u) << c.name;
        EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep) << c.name;
        if (c.outcome == 0) source.SetResult(7);
        if (c.outcome == 1) source.SetException(std::make_exception_ptr(std::runtime_error("boom")));
        if (c.outcome == 2) source.SetCanceled();
        // No frame is stepped: finishing the source has already run the wrapper to its end, and
        // the block is gone for all three outcomes.
        EXPECT_EQ(SleepBlockManager::BlockCount(), 0u) << c.name;
        EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting) << c.name;
        EXPECT_EQ(held.IsCompletedSuccessfully(), c.outcome == 0) << c.name;
        EXPECT_EQ(held.IsFaulted(), c.outcome == 1) << c.name;
        if (c.outcome == 1) {
            EXPECT_THROW(held.GetResult(), std::runtime_error);
        }
        // Failure and cancellation stay distinct: the wrapper passes on the way the inner task
        // ended.
        EXPECT_EQ(held.IsCanceled(), c.outcome == 2) << c.name;
    }
    // The same check for a task without a result, with the caller labels given by hand.
    Engine::TaskCompletionSource<> plain;
    auto done = SleepBlockManagerExtensions::WithSleepBlock(plain.Task(), "Run", "x.cpp", 1);
    EXPECT_EQ(SleepBlockManager::BlockCount(), 1u);
    plain.SetResult();
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(SleepBlockManager::BlockCount(), 0u);
}

TEST_F(SleepBlocks, UnblockSleepReleasesOnceAtTheFirstSwitchedOnEvent) {
    struct Case {
        const char* name;
        // Each flag says whether that kind of event may release the block.
        bool onNext, onError, onCompleted, onCancel;
        int action;  // 0 value, 1 failure, 2 completion, 3 dispose
        bool released;
    };
    // Each event comes in two rows. In the failure, completion and cancel rows that release, the
    // matching flag is the only one on, and in the "switched off" rows it is the only one off, so
    // a mixed-up flag makes a row fail.
    const Case cases[] = {
        {"value", true, true, true, true, 0, true},
        {"value switched off", false, true, true, true, 0, false},
        {"failure", false, true, false, false, 1, true},
        {"failure switched off", true, false, true, true, 1, false},
        {"completion", false, false, true, false, 2, true},
        {"completion switched off", true, true, false, true, 2, false},
        {"cancel", false, false, false, true, 3, true},
        {"cancel switched off", true, true, true, false, 3, false},
    };
    for (const Case& c : cases) {
        // The "switched off" cases leave their block alive. Without this call it would still count
        // in the next case, and the check for 0 below would be wrong.
        SleepBlockManager::Setup();
        Engine::Rx::Subject<int> subject;
        auto block = SleepBlockManager::Block();
        auto stream = SleepBlockManagerExtensions::UnblockSleep<int>(subject, block, c.onNext, c.onError,
                                                                     c.onCompleted, c.onCancel);
        std::vector<std::string> events;
        auto subscription = stream.Subscribe([&](int v) { events.push_back(std::to_string(v)); },
                                             [&](std::exception_ptr) { events.push_back("error"); },
                                             [&] { events.push_back("done"); });
        if (c.action == 0) subject.OnNext(1);
        if (c.action == 1) subject.OnError(std::make_exception_ptr(std::runtime_error("x")));
        if (c.action == 2) subject.OnCompleted();
        // Disposing the subscription is the cancel event. It reaches no callback, so the expected
        // list is empty.
        if (c.action == 3) subscription.Dispose();
        EXPECT_EQ(SleepBlockManager::BlockCount() == 0, c.released) << c.name;
        const std::vector<std::string> expected = c.action == 0   ? std::vector<std::string>{"1"}
                                                  : c.action == 1 ? std::vector<std::string>{"error"}
                                                  : c.action == 2 ? std::vector<std::string>{"done"}
                                                                  : std::vector<std::string>{};
        // The flags affect the block alone: the events pass through to the subscriber whether or
        // not they release it.
        EXPECT_EQ(events, expected) << c.name;
        subscription.Dispose();
    }
}

TEST_F(SleepBlocks, UnblockSleepReleasesOnlyOncePerStreamAcrossSubscriptions) {
    Engine::Rx::Subject<int> subject;
    auto held = SleepBlockManager::Block();
    auto other = SleepBlockManager::Block();
    // The flags keep their defaults here, with which a first value releases the block.
    auto stream = SleepBlockManagerExtensions::UnblockSleep<int>(subject, held);
    std::vector<int> seen;
    auto s1 = stream.Subscribe([&](int v) { seen.push_back(v); });
    // The factor of 10 tells the two subscribers apart in the shared list.
    auto s2 = stream.Subscribe([&](int v) { seen.push_back(10 * v); });
    subject.OnNext(1);
    // Value 1 reaches both subscribers, which is two chances to release, yet the count goes from 2
    // to 1 and not to 0.
    EXPECT_EQ(SleepBlockManager::BlockCount(), 1u);
    subject.OnNext(2);
    // Another event that could release, after the stream has already done so; the count must stay
    // at 1.
    s1.Dispose();
    EXPECT_EQ(SleepBlockManager::BlockCount(), 1u);  // the other block stays
    // Each value goes to the subscribers in the order they subscribed, and value 2 still arrives
    // after the release.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2, 20}));
    s2.Dispose();
    other->Dispose();
}

}  // namespace
