/*
 * Checks a key-driven state machine by having its callbacks write strings into one log, so that
 * their order can be compared as a list. The fixture registers begin, update and end handlers for
 * three states and one observer of the current key, which all write there. A test requests a state
 * with Change and lets Update apply it, or does both at once with QuickChange, then looks at the
 * log, the state's cancellation token and its disposable scope. Handlers that a test adds run
 * after the fixture's own, because registrations add up. The last test uses machines over int to
 * check how keys are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/StateMachine.h"
#include "Engine/Core/EnumTraits.h"

namespace {

// The fixed underlying type makes any int32_t a valid value of this enum, which lets a test cast
// 42 to a key that no state has.
enum class Status : int32_t { Invalid = -1, Load = 0, Setup = 1, Execute = 2 };

}  // namespace

ENGINE_ENUM_TRAITS(Status, Invalid, Load, Setup, Execute)

namespace {

using OrvantaGames::Core::StateMachine;

std::string Name(Status s) { return Engine::EnumToString(s); }

// A machine over Status with the null key Invalid whose handlers write what they see.
class StateMachineTest : public ::testing::Test {
protected:
    // The log is cleared last, so each test starts from an empty one whatever the subscription may
    // have written while it was being set up.
    StateMachineTest() : machine(StateMachine<Status>::CreateFromEnum(Status::Invalid)) {
        for (Status s : {Status::Load, Status::Setup, Status::Execute}) {
            machine->SetFunc(
                s, [this, s](Status prev) { log.push_back("begin " + Name(s) + " from " + Name(prev)); },
                [this, s](float dt) { log.push_back("update " + Name(s) + " " + std::to_string(dt).substr(0, 5)); },
                [this, s](Status next) { log.push_back("end " + Name(s) + " to " + Name(next)); });
        }
        subscription = machine->CurrentKey().Subscribe([this](const Status& s) { log.push_back("current " + Name(s)); });
        log.clear();
    }
    // Members are destroyed in reverse order, the log before the machine. Disposing here detaches
    // the observer while the log it writes to still exists.
    ~StateMachineTest() override { subscription.Dispose(); }

    std::unique_ptr<StateMachine<Status>> machine;
    std::vector<std::string> log;
    Engine::Disposable subscription;
};

TEST_F(StateMachineTest, NewMachineRunsNoState) {
    EXPECT_EQ(machine->CurrentKey().Value(), Status::Invalid);
    EXPECT_EQ(machine->NextKey().Value(), Status::Invalid);
    // Without a running state the token already reads as cancelled and the scope is empty, so work
    // tied to them has nothing to live in.
    EXPECT_TRUE(machine->StateToken().IsCancellationRequested());
    EXPECT_FALSE(machine->StateDisposables());
    machine->Update(0.016f);
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, ChangeTakesEffectInTheNextUpdateWithBeginAndFirstUpdateTogether) {
    machine->Change(Status::Load);
    EXPECT_EQ(machine->NextKey().Value(), Status::Load);
    EXPECT_EQ(machine->CurrentKey().Value(), Status::Invalid);
    EXPECT_TRUE(log.empty());
    machine->Update(0.016f);
    // The current key is published before begin runs, so an observer and the begin handler both
    // find the new key in place. The first update follows in the same call and gets that call's
    // time step.
    EXPECT_EQ(log, (std::vector<std::string>{"current Load", "begin Load from Invalid", "update Load 0.016"}));
}

TEST_F(StateMachineTest, OnlyTheLastRequestBeforeAnUpdateCounts) {
    machine->Change(Status::Load);
    machine->Change(Status::Setup);
    machine->Update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"current Setup", "begin Setup from Invalid", "update Setup 0.000"}));
}

TEST_F(StateMachineTest, ChangeToTheRunningKeyNeedsForceToReenter) {
    // QuickChange enters Load within the call. The token and scope taken next belong to this first
    // run and are compared with those of the second one below.
    machine->QuickChange(Status::Load);
    auto firstToken = machine->StateToken();
    auto firstScope = machine->StateDisposables();
    log.clear();

    machine->Change(Status::Load);
    machine->Update(0.5f);
    // An unforced request for the running key is dropped: no end, no begin, just the ordinary
    // update.
    EXPECT_EQ(log, (std::vector<std::string>{"update Load 0.500"}));
    log.clear();

    machine->Change(Status::Load, true);
    machine->Update(0.5f);
    // A forced request goes through the whole cycle with Load as both next and previous key. The
    // observer is told again although the value is the same.
    EXPECT_EQ(log, (std::vector<std::string>{"end Load to Load", "current Load", "begin Load from Load",
                                             "update Load 0.500"}));
    EXPECT_TRUE(firstToken.IsCancellationRequested());
    EXPECT_TRUE(firstScope->IsDisposed());
    EXPECT_FALSE(machine->StateToken().IsCancellationRequested());
    EXPECT_NE(machine->StateDisposables(), firstScope);
}

TEST_F(StateMachineTest, ChangeToAnUnregisteredKeyLeavesTheRequestAsItWas) {
    machine->QuickChange(Status::Load);
    machine->Change(Status::Load, true);
    // An unknown key must change neither the pending key nor its force flag. Had the flag been
    // lost, the next Update would log a plain update instead of an end.
    machine->Change(static_cast<Status>(42));
    EXPECT_EQ(machine->NextKey().Value(), Status::Load);
    log.clear();
    machine->Update(0.0f);  // the forced request still stands
    EXPECT_EQ(log.front(), "end Load to Load");
}

TEST_F(StateMachineTest, EndingStateIsCleanedUpBeforeTheNextBegins) {
    machine->QuickChange(Status::Load);
    auto loadToken = machine->StateToken();
    auto loadScope = machine->StateDisposables();
    int disposed = 0;
    loadScope->Add(Engine::Disposable::Create([&] { ++disposed; }));
    // This handler runs after the fixture's begin handler for Setup, so its line stands after
    // "begin Setup from Load" in the log. By then the token of Load must be cancelled and its
    // scope disposed.
    machine->SetBeginFunc(Status::Setup, [&](Status) {
        log.push_back(std::string("load token cancelled=") + (loadToken.IsCancellationRequested() ? "yes" : "no") +
                      " scope disposed=" + std::to_string(disposed));
        // Inside begin the machine already hands out the token of the new state, so work started
        // there is not cancelled along with the old state.
        EXPECT_FALSE(machine->StateToken().IsCancellationRequested());
        EXPECT_FALSE(machine->StateToken() == loadToken);
    });
    log.clear();
    machine->QuickChange(Status::Setup);
    EXPECT_EQ(log, (std::vector<std::string>{"end Load to Setup", "current Setup", "begin Setup from Load",
                                             "load token cancelled=yes scope disposed=1", "update Setup 0.000"}));
}

TEST_F(StateMachineTest, ChangeInsideAHandlerIsAppliedByTheNextUpdate) {
    // The request is made while Load is still being entered. It stays pending, so QuickChange
    // returns with Load current and Execute next.
    machine->SetBeginFunc(Status::Load, [&](Status) { machine->Change(Status::Execute); });
    machine->QuickChange(Status::Load);
    EXPECT_EQ(machine->CurrentKey().Value(), Status::Load);
    EXPECT_EQ(machine->NextKey().Value(), Status::Execute);
    log.clear();
    machine->Update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end Load to Execute", "current Execute", "begin Execute from Load",
                                             "update Execute 0.000"}));
}

TEST_F(StateMachineTest, ReleaseEndsTheStateAndTheMachineStaysUsable) {
    machine->QuickChange(Status::Load);
    auto lastScope = machine->StateDisposables();
    log.clear();
    machine->Release();
    EXPECT_EQ(log, (std::vector<std::string>{"end Load to Invalid", "current Invalid"}));
    EXPECT_TRUE(machine->StateToken().IsCancellationRequested());
    // The scope is not cleared after Release: the same, already disposed object is still returned.
    // Adding to it disposes the new item at once, which is why the counter reads 1 without any
    // further call.
    EXPECT_EQ(machine->StateDisposables(), lastScope);
    int disposed = 0;
    machine->StateDisposables()->Add(Engine::Disposable::Create([&] { ++disposed; }));
    EXPECT_EQ(disposed, 1);

    log.clear();
    machine->Update(1.0f);
    EXPECT_TRUE(log.empty());
    machine->QuickChange(Status::Setup);
    EXPECT_EQ(log.back(), "update Setup 0.000");
}

TEST_F(StateMachineTest, RegistrationsAccumulateAndIgnoreNullOrUnknownKeys) {
    // The null key may stand in the list, but it does not become a state, so the handler set for
    // it below is ignored like the one for Setup.
    auto fresh = std::make_unique<StateMachine<Status>>(std::vector<Status>{Status::Load, Status::Invalid}, Status::Invalid);
    std::vector<std::string> seen;
    fresh->SetBeginFunc(Status::Load, [&](Status) { seen.push_back("first"); });
    fresh->SetBeginFunc(Status::Load, [&](Status) { seen.push_back("second"); });
    // Null handlers are skipped and do not remove the two begin handlers registered before.
    fresh->SetFunc(Status::Load, nullptr, [&](float) { seen.push_back("update"); }, nullptr);
    fresh->SetBeginFunc(Status::Invalid, [&](Status) { seen.push_back("null key"); });
    fresh->SetBeginFunc(Status::Setup, [&](Status) { seen.push_back("unregistered"); });
    fresh->Change(Status::Setup);  // not a state of this machine
    fresh->Update(0.0f);
    EXPECT_TRUE(seen.empty());
    fresh->QuickChange(Status::Load);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "update"}));
}

TEST_F(StateMachineTest, FailingHandlerStopsTheUpdate) {
    machine->SetBeginFunc(Status::Load, [](Status) { throw Engine::InvalidOperationException("begin failed"); });
    machine->Change(Status::Load);
    EXPECT_THROW(machine->Update(0.1f), Engine::InvalidOperationException);
    // The fixture's begin handler ran first and left its line. The exception then left Update
    // before the update handler could run, and the key had already changed to Load.
    EXPECT_EQ(log, (std::vector<std::string>{"current Load", "begin Load from Invalid"}));
}

TEST(StateMachineConstruction, RepeatedKeyFailsAndCustomEqualityDecidesKeys) {
    // A repeated key is refused, except the null key: 1 twice throws, while 0 twice passes because
    // 0 is the null key here.
    EXPECT_THROW(StateMachine<int>(std::vector<int>{1, 2, 1}, 0), Engine::ArgumentException);
    EXPECT_NO_THROW(StateMachine<int>(std::vector<int>{0, 1, 0}, 0));

    // Keys equal modulo 10: 13 requests the state of 3.
    StateMachine<int> machine({3, 4}, 0, [](const int& a, const int& b) { return a % 10 == b % 10; });
    std::vector<int> begun;
    machine.SetBeginFunc(4, [&](int prev) { begun.push_back(prev); });
    machine.SetBeginFunc(13, [&](int prev) { begun.push_back(100 + prev); });
    machine.QuickChange(13);
    machine.QuickChange(24);
    // Key 13 finds the state of 3, whose handler was also registered through 13, and gets the null
    // key 0 as previous: 100 + 0 = 100. Key 24 then finds the state of 4, which sees 13 as
    // previous, the key as requested and not the registered 3.
    EXPECT_EQ(begun, (std::vector<int>{100, 13}));
}

}  // namespace
