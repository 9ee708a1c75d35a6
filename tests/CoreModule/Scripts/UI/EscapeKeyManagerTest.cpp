/*
 * Checks the stack of back-key actions kept by EscapeKeyManager, both through the key and through
 * direct calls. Tests push actions made by Record, which add their name to ran when they run, and
 * then compare ran and Count with what should have happened. Key tests must let frames pass on the
 * host, because the action runs on the release; Execute acts within the call. The host is a member
 * of the fixture, so each test has its own engine and starts with an empty stack.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Time/Application.h"

namespace {

using namespace OrvantaGames::Core;

class EscapeKeyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The case "input blocked" calls InputBlockManager::Block, so its object is brought in
        // from the content folder first.
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("InputBlockManager"));
        manager = Engine::GameObject::Create("UI")->AddComponent<EscapeKeyManager>();
        ASSERT_EQ(EscapeKeyManager::Instance(), manager);
    }

    // Captures the name by copy, since the action runs long after this call has returned and its
    // parameter is gone.
    EscapeKeyManager::EscapeAction Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
    // Presses and releases the back key: pressed in the next frame, released in the one after.
    void PressAndRelease() {
        host.PressBack();
        host.RunFrames(2);
    }

    // The options must be complete before the host is constructed, so a lambda called on the spot
    // fills them. Being declared first, the host exists before SetUp creates objects.
    Engine::Host host{[] {
        Engine::HostOptions o;
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/UI/Content";
        return o;
    }()};
    Engine::Ref<EscapeKeyManager> manager;
    std::vector<std::string> ran;
};

// The back key runs the top action only on its release and only when nothing holds it back.
struct KeyCase {
    const char* name;
    std::function<std::shared_ptr<void>(EscapeKeyManager&)> arrange;  // what holds the key back, kept alive
    std::vector<std::string> expectedRun;
    std::size_t expectedLeft;
};

TEST_F(EscapeKeyManagerTest, BackKeyRunsTheTopActionOnlyWhenNothingHoldsItBack) {
    // Two actions are pushed for each case, "window" below "screen". When the key gets through,
    // "screen" runs and 1 is left; when it is held back, nothing runs and both stay.
    const std::vector<KeyCase> cases{
        {"released", [](EscapeKeyManager&) { return std::shared_ptr<void>(); }, {"screen"}, 1},
        {"input blocked",
         [](EscapeKeyManager&) {
             auto block = InputBlockManager::Block();
             // A shared_ptr built with a deleter calls it when the last copy goes, even though it
             // holds null. The hold is thus undone by leaving a scope, also when a check fails.
             return std::shared_ptr<void>(nullptr, [block](void*) { block->Dispose(); });
         },
         {},
         2},
        {"dialog forbids cancel",
         [](EscapeKeyManager&) {
             EscapeKeyManager::SetDialogCancelQuery([] { return false; });
             return std::shared_ptr<void>(nullptr, [](void*) { EscapeKeyManager::SetDialogCancelQuery(nullptr); });
         },
         {},
         2},
        {"dialog allows cancel",
         [](EscapeKeyManager&) {
             EscapeKeyManager::SetDialogCancelQuery([] { return true; });
             return std::shared_ptr<void>(nullptr, [](void*) { EscapeKeyManager::SetDialogCancelQuery(nullptr); });
         },
         {"screen"},
         1},
        {"locked",
         [](EscapeKeyManager& m) {
             m.SetLock(true);
             Engine::Ref<EscapeKeyManager> ref(&m);
             // Keeps an engine reference and tests it before use, so the deleter does nothing if
             // the manager has gone by then.
             return std::shared_ptr<void>(nullptr, [ref](void*) {
                 if (ref) ref->SetLock(false);
             });
         },
         {},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        // All cases share one manager; this drops what the previous case left, such as "window"
        // after "released".
        manager->PopAll();
        manager->PushEscapeAction(Record("window"));
        manager->PushEscapeAction(Record("screen"));
        {
            // The hold lives only in this inner block. It is gone before the two extra frames
            // below, which is what proves that a press made under it is dropped and not merely
            // delayed.
            auto hold = c.arrange(*manager);
            PressAndRelease();
        }
        EXPECT_EQ(ran, c.expectedRun);
        EXPECT_EQ(manager->Count(), c.expectedLeft);
        host.RunFrames(2);  // the key press is lost, not kept for later
        EXPECT_EQ(ran, c.expectedRun);
    }
}

TEST_F(EscapeKeyManagerTest, AKeyHeldDownDoesNothingUntilItsReleaseActsOnce) {
    manager->PushEscapeAction(Record("a"));
    manager->PushEscapeAction(Record("b"));
    Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
    // The key stays down over five frames, so an action that ran on the press or repeated while
    // held would show here. The three frames after the release leave room for a second, unwanted
    // run, which would add "a".
    host.RunFrames(5);
    EXPECT_TRUE(ran.empty());
    Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
    host.RunFrames(3);
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
}

TEST_F(EscapeKeyManagerTest, TheBottomQuitActionQuitsWhenNothingIsAbove) {
    manager->PushEscapeAction([] { Engine::Application::Quit(); });
    PressAndRelease();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // Running the quit action through the key also takes it off the stack, like other actions.
    EXPECT_EQ(manager->Count(), 0u);
}

TEST_F(EscapeKeyManagerTest, ExecuteTakesTheActionOffBeforeRunningItSoNewActionsGoOnTop) {
    std::vector<std::size_t> countsSeen;
    manager->PushEscapeAction(Record("bottom"));
    manager->PushEscapeAction([&] {
        // Sees 1, not 2: only "bottom" is left while this action runs. Its own push then lands
        // above "bottom", so the next Execute runs "pushed by top" and the one after that
        // "bottom".
        countsSeen.push_back(manager->Count());
        manager->PushEscapeAction(Record("pushed by top"));
    });
    manager->Execute();
    EXPECT_EQ(countsSeen, std::vector<std::size_t>{1});
    manager->Execute();
    manager->Execute();
    manager->Execute();  // empty: nothing
    EXPECT_EQ(ran, (std::vector<std::string>{"pushed by top", "bottom"}));
}

TEST_F(EscapeKeyManagerTest, ExecuteRunsTheTopEvenWhenLocked) {
    // The lock holds back the key only, as the "locked" case above shows; a direct Execute goes
    // past it.
    manager->SetLock(true);
    manager->PushEscapeAction(Record("a"));
    manager->Execute();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(EscapeKeyManagerTest, PopAndPopAllRunNothing) {
    manager->Pop();  // empty: nothing
    manager->PushEscapeAction(Record("a"));
    manager->PushEscapeAction(Record("b"));
    manager->PushEscapeAction(Record("c"));
    // Drops "c" unrun, so Execute then runs "b", and PopAll discards the remaining "a" without
    // adding it to ran.
    manager->Pop();
    EXPECT_EQ(manager->Count(), 2u);
    manager->Execute();
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
    manager->PopAll();
    EXPECT_EQ(manager->Count(), 0u);
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
}

TEST_F(EscapeKeyManagerTest, RemoveByHandleTakesOnlyThatActionWhereverItStands) {
    auto a = manager->PushEscapeAction(Record("a"));
    auto b = manager->PushEscapeAction(Record("b"));
    auto c = manager->PushEscapeAction(Record("c"));
    EXPECT_NE(a, b);
    // Takes "b" from the middle, so the two Execute calls below run "c" and then "a". A handle
    // answers false once its action was removed or run, and so does a default-made one that never
    // belonged to a push.
    EXPECT_TRUE(manager->Remove(b));
    EXPECT_FALSE(manager->Remove(b));
    EXPECT_FALSE(manager->Contains(b));
    EXPECT_FALSE(manager->Remove(EscapeKeyManager::Handle()));
    manager->Execute();
    EXPECT_FALSE(manager->Remove(c));  // already run
    EXPECT_TRUE(manager->Contains(a));
    manager->Execute();
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "a"}));
    // Handles are not reused: a new push does not answer to an old handle.
    auto d = manager->PushEscapeAction(Record("d"));
    EXPECT_FALSE(manager->Remove(a));
    EXPECT_TRUE(manager->Contains(d));
}

TEST_F(EscapeKeyManagerTest, AThrowingActionFailsExecuteAndIsAlreadyOffTheStack) {
    manager->PushEscapeAction(Record("below"));
    manager->PushEscapeAction([] { throw std::runtime_error("broken back action"); });
    // The exception reaches the caller of Execute, and since the action was taken off first, it
    // cannot block "below" on the next call.
    EXPECT_THROW(manager->Execute(), std::runtime_error);
    EXPECT_EQ(manager->Count(), 1u);
    manager->Execute();
    EXPECT_EQ(ran, std::vector<std::string>{"below"});
}

TEST_F(EscapeKeyManagerTest, SetupCompletesAtOnce) {
    // The token is already cancelled and no frame is run, yet the set-up has succeeded: it neither
    // waits nor gives way to cancellation.
    EXPECT_TRUE(manager->SetupAsync(Engine::CancellationToken::Canceled()).IsCompletedSuccessfully());
}

}  // namespace
