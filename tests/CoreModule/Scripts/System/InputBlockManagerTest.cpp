/*
 * Checks input blocking by tokens: Block() lists a new key, disposing the token removes it, and
 * input counts as blocked while a key is listed. The blocker object in the scene follows that
 * state when a frame ends, so tests step the host before expecting it to change. The extension
 * helpers tie a token to the end of a task or the first value of a stream. A final test runs
 * without a manager, where blocking does nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Extensions/InputBlockExtensions.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace {

using namespace OrvantaGames::Core;
using Block = InputBlockManager::InputBlock;

// The cast is unchecked, so the token must really be a Block, as those handed out by
// InputBlockManager::Block are here.
int64_t KeyOf(const std::shared_ptr<InputBlockManager::IInputBlock>& token) {
    return std::static_pointer_cast<Block>(token)->Key();
}

// The manager from a template with a blocker object under an inactive overlay canvas.
class InputBlockManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("InputBlockManager"));
        ASSERT_TRUE(InputBlockManager::Exists());
        canvas = manager->transform()->Find("Canvas")->gameObject();
        blocker = canvas->transform()->Find("Blocker")->gameObject();
    }

    // The lambda is called on the spot to fill the options. The host is declared before the
    // references, so it is built first and destroyed last.
    Engine::Host host{[] {
        Engine::HostOptions o;
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/System/Content";
        return o;
    }()};
    Engine::Ref<Engine::GameObject> manager, canvas, blocker;
};

TEST_F(InputBlockManagerTest, WakingPutsTheBlockerHiddenOnTheTopmostCanvas) {
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(InputBlockManager::Instance()->SortingOrder(), -1);
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    // Setup succeeds even with a cancelled token, unlike a setup that reports cancellation through
    // its task.
    EXPECT_TRUE(InputBlockManager::Instance()->SetupAsync(Engine::CancellationToken::Canceled()).IsCompletedSuccessfully());
}

TEST_F(InputBlockManagerTest, OverlappingBlocksKeepInputBlockedUntilTheLastIsReleased) {
    auto first = InputBlockManager::Block();
    auto second = InputBlockManager::Block("Open", "/ui/Window.cpp", 40);
    EXPECT_EQ(KeyOf(first), 1);
    EXPECT_EQ(KeyOf(second), 2);
    EXPECT_EQ(std::static_pointer_cast<Block>(second)->CallerMethodName(), "Open()");
    // The caller's path is cut down to the file name, and the line number is added.
    EXPECT_EQ(std::static_pointer_cast<Block>(second)->CallerFileInfo(), "Window.cpp(Line-40)");
    first->Dispose();
    EXPECT_TRUE(InputBlockManager::IsBlocked());
    // A second Dispose must not count as another release, or it would end the block that the
    // second token still holds.
    first->Dispose();
    EXPECT_EQ(InputBlockManager::Instance()->BlockCount(), 1u);
    second->Dispose();
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    EXPECT_EQ(KeyOf(InputBlockManager::Block()), 3);  // keys are never reused
}

TEST_F(InputBlockManagerTest, TheBlockerFollowsAtTheEndOfEachFrame) {
    std::vector<bool> shown;
    auto passing = InputBlockManager::Block();
    // Taken and released between two frames, this block leaves no trace at the next step.
    passing->Dispose();
    host.Step();
    shown.push_back(blocker->ActiveSelf());
    auto held = InputBlockManager::Block();
    shown.push_back(blocker->ActiveSelf());  // IsBlocked answers at once, the blocker waits
    EXPECT_TRUE(InputBlockManager::IsBlocked());
    host.Step();
    shown.push_back(blocker->ActiveSelf());
    held->Dispose();
    shown.push_back(blocker->ActiveSelf());
    host.Step();
    shown.push_back(blocker->ActiveSelf());
    // In order: after the passing block, right after taking the held one, after a step, right
    // after releasing it, and after another step. The third and fourth values show the blocker
    // lagging behind the release.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, false}));
}

TEST_F(InputBlockManagerTest, SetupEmptiesTheListAndHidesTheBlocker) {
    auto held = InputBlockManager::Block();
    host.Step();
    InputBlockManager::Instance()->Setup();
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    // Setup hides the blocker within the call; no step is needed, unlike after a normal release.
    EXPECT_FALSE(blocker->ActiveSelf());
    auto other = InputBlockManager::Block();
    held->Dispose();  // its key is no longer listed: the other block stays
    EXPECT_TRUE(InputBlockManager::IsBlocked());
    other->Dispose();
}

TEST_F(InputBlockManagerTest, ABlockReleasedAfterItsManagerIsGoneOnlyMarksItself) {
    auto held = std::static_pointer_cast<Block>(InputBlockManager::Block());
    Engine::DestroyImmediate(manager);
    // The token is still undisposed, but without a manager there is no list to consult. Its
    // Dispose below must therefore work without one.
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    held->Dispose();
    EXPECT_FALSE(held->IsAlive());
}

TEST_F(InputBlockManagerTest, WithInputBlockHoldsABlockForTheWholeAwait) {
    for (int outcome = 0; outcome < 3; ++outcome) {
        Engine::TaskCompletionSource<std::string> source;
        // The block is taken during this call, while the source is still pending.
        auto held = InputBlockerManagerExtensions::WithInputBlock(source.Task());
        EXPECT_TRUE(InputBlockManager::IsBlocked()) << outcome;
        if (outcome == 0) source.SetResult("done");
        if (outcome == 1) source.SetException(std::make_exception_ptr(std::runtime_error("boom")));
        if (outcome == 2) source.SetCanceled();
        // The block is gone as soon as the source is completed, with no frame in between. This
        // must hold for a result, an error and a cancellation alike, or input would stay locked
        // after a failure.
        EXPECT_FALSE(InputBlockManager::IsBlocked()) << outcome;
        if (outcome == 0) {
            EXPECT_EQ(held.GetResult(), "done");
        } else if (outcome == 1) {
            EXPECT_THROW(held.GetResult(), std::runtime_error);
        } else {
            EXPECT_THROW(held.GetResult(), Engine::OperationCanceledException);
        }
    }
}

TEST_F(InputBlockManagerTest, UnblockInputReleasesAtTheFirstValueAndPassesEveryValue) {
    Engine::Rx::Subject<int> subject;
    // The token is made as an argument, so input is blocked before anyone subscribes.
    auto stream = InputBlockerManagerExtensions::UnblockInput<int>(subject, InputBlockManager::Block());
    std::vector<int> seen;
    std::vector<bool> blocked;
    auto subscription = stream.Subscribe([&](int v) {
        seen.push_back(v);
        blocked.push_back(InputBlockManager::IsBlocked());
    });
    subject.OnNext(1);
    auto other = InputBlockManager::Block();
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // The first entry is false because the token is released before the value reaches the
    // subscriber. The other two are true because of the block taken after the first value.
    EXPECT_EQ(blocked, (std::vector<bool>{false, true, true}));  // the later block is not touched
    subscription.Dispose();
    EXPECT_TRUE(InputBlockManager::IsBlocked());
    other->Dispose();
}

TEST(InputBlockManagerAbsent, BlocksAreNoOpsWithoutAManager) {
    Engine::Host host;
    auto token = InputBlockManager::Block();
    // Without a manager the shared None token with key 0 is returned, so callers can dispose it
    // without a null check.
    EXPECT_EQ(token, Block::None());
    EXPECT_EQ(KeyOf(token), 0);
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    token->Dispose();
    Engine::TaskCompletionSource<> source;
    // The helper still follows the task to its end, though no block is held meanwhile.
    auto held = InputBlockerManagerExtensions::WithInputBlock(source.Task());
    EXPECT_FALSE(InputBlockManager::IsBlocked());
    source.SetResult();
    EXPECT_TRUE(held.IsCompletedSuccessfully());
    EXPECT_FALSE(Block::Create({}, CallerInfo("a", "b", 1))->IsAlive());
}

}  // namespace
