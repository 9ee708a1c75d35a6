/*
 * Pins down when frame-based waits end, by stepping a host by hand and comparing a log of
 * resumptions with the expected order. Coroutines started by the tests run at once up to their
 * first wait, and each step then resumes those whose frame point has come. The fixture's log is
 * shared with a probe component, which places the frame points among the component callbacks.
 * Later tests cover delays, conditions and cancellation, then waits without a host and waits cut
 * off when the host goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/Time/Time.h"
#include "tests/Engine/Tasks/TaskTestSupport.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::DelayType;
using Engine::FramePoint;
using Engine::Task;
using Engine::TaskStatus;
using TaskTesting::Life;

using Strings = std::vector<std::string>;

// Points at the running test's log from SetUp to TearDown. The probe is created through
// AddComponent, which gives it no reference to the fixture, so it reaches the log this way and
// checks for null first.
std::vector<std::string>* g_log = nullptr;

// Writes its per-frame callbacks to the log, to place frame points among them.
class FrameProbe : public Engine::Behaviour {
protected:
    void Update() override {
        if (g_log) g_log->push_back("component Update");
    }
    void LateUpdate() override {
        if (g_log) g_log->push_back("component LateUpdate");
    }
};

class FrameWait : public TaskTesting::TaskFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the log is made reachable to probes.
        TaskFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override { g_log = nullptr; }

    // Awaits wait, then writes "name" with the frame count.
    Task<> Resume(std::string name, Task<> wait) {
        // The wait was already started by the caller, as the argument is built before this body
        // runs. Both parameters are taken by value, so the coroutine frame owns them while it is
        // suspended.
        Life life;
        co_await wait;
        Note(name + "@" + std::to_string(Engine::Time::FrameCount()));
    }

    // Steps frames until task has ended; the number of frames, or -1 past limit.
    template <class T>
    int FramesUntilDone(const Task<T>& task, int limit = 100) {
        // Counting starts at 1, so a task that ends during the first step gives 1. A task that has
        // already ended also gives 1, because the test comes after the step.
        for (int frame = 1; frame <= limit; ++frame) {
            host.Step();
            if (task.IsCompleted()) return frame;
        }
        return -1;
    }
};

// Where a wait at each point resumes relative to the components' per-frame callbacks.
struct PointCase {
    FramePoint point;
    Strings frame;
};

class FramePointOrder : public FrameWait, public ::testing::WithParamInterface<PointCase> {};

TEST_P(FramePointOrder, YieldResumesAtItsPointInTheFrame) {
    const auto& c = GetParam();
    Engine::GameObject::Create("probe")->AddComponent<FrameProbe>();
    // The yield begins outside any frame, so even the earliest point is still ahead and each case
    // resumes in frame 1.
    auto task = Resume("resumed", Engine::Yield(c.point));
    EXPECT_TRUE(log.empty());
    host.Step();
    EXPECT_EQ(log, c.frame);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The Update point comes before the components' own Update, so a yield there resumes first.
// PreLateUpdate falls between the two component callbacks, and the last three points come after
// LateUpdate.
INSTANTIATE_TEST_SUITE_P(
    Points, FramePointOrder,
    ::testing::Values(PointCase{FramePoint::EarlyUpdate, {"resumed@1", "component Update", "component LateUpdate"}},
                      PointCase{FramePoint::PreUpdate, {"resumed@1", "component Update", "component LateUpdate"}},
                      PointCase{FramePoint::Update, {"resumed@1", "component Update", "component LateUpdate"}},
                      PointCase{FramePoint::PreLateUpdate, {"component Update", "resumed@1", "component LateUpdate"}},
                      PointCase{FramePoint::PostLateUpdate, {"component Update", "component LateUpdate", "resumed@1"}},
                      PointCase{FramePoint::LastPostLateUpdate,
                                {"component Update", "component LateUpdate", "resumed@1"}},
                      PointCase{FramePoint::EndOfFrame, {"component Update", "component LateUpdate", "resumed@1"}}),
    [](const auto& info) { return std::string(Engine::EnumToString(info.param.point)); });

TEST_F(FrameWait, PointsComeInFrameOrderWhateverOrderTheWaitsBegan) {
    std::vector<Task<>> tasks;
    // Waits are started from the last point back to the first, so the expected log can't come from
    // the starting order.
    for (int i = Engine::FramePointCount - 1; i >= 0; --i) {
        auto point = static_cast<FramePoint>(i);
        tasks.push_back(Resume(std::string(Engine::EnumToString(point)), Engine::Yield(point)));
    }
    host.Step();
    EXPECT_EQ(log, (Strings{"EarlyUpdate@1", "PreUpdate@1", "Update@1", "PreLateUpdate@1", "PostLateUpdate@1",
                            "LastPostLateUpdate@1", "EndOfFrame@1"}));
}

TEST_F(FrameWait, WaitsAtAPointResumeOneByOneInTheOrderTheyBegan) {
    // b's test sees a's resumption; a wait begun during the point waits for the next one.
    bool aResumed = false;
    // The lambda is kept in a named variable because the coroutine reads its captures through the
    // lambda object. Calling a temporary one would leave those captures dangling after the first
    // suspension.
    auto body = [&]() -> Task<> {
        co_await Engine::Yield();
        aResumed = true;
        Note("a");
        co_await Engine::Yield();
        Note("a again");
    };
    auto a = body();
    auto b = Engine::WaitUntil([&] {
        Note(aResumed ? "b sees a" : "b before a");
        return true;
    });
    host.Step();
    // a yields again while the Update point is being run. That new wait is left for the next
    // frame, so a step can't loop on a coroutine that keeps yielding.
    EXPECT_EQ(log, (Strings{"a", "b sees a"}));
    host.Step();
    // b ended at its first true result, so its condition is not tested again.
    EXPECT_EQ(log, (Strings{"a", "b sees a", "a again"}));
}

TEST_F(FrameWait, AYieldHeldOrAwaitedElsewhereIsNotTheNextOneItsCoroutineStarts) {
    // A coroutine resumed by a yield yields again: the new wait must be a task of its own
    // while the ended one is still held, or still has parties to run.
    Task<> held;
    Task<> next;
    auto keeper = [&]() -> Task<> {
        held = Engine::Yield();
        co_await held;
        next = Engine::Yield();
        co_await next;
        Note("keeper again");
    };
    auto shared = Engine::Yield();
    auto first = [&]() -> Task<> {
        co_await shared;
        Note("first");
        co_await Engine::Yield();
        Note("first again");
    };
    auto second = [&](Task<> wait) -> Task<> {
        co_await wait;
        // By now first has run and begun another yield. If the ended task had been reused for that
        // yield, this handle would read as pending.
        Note(wait.IsCompletedSuccessfully() ? "second sees it ended" : "second sees it pending");
    };
    auto k = keeper();
    auto a = first();
    auto b = second(shared);
    shared = Task<>();  // only the point and the awaiting frames hold it now
    host.Step();
    EXPECT_TRUE(held.IsCompletedSuccessfully());
    EXPECT_FALSE(next.IsCompleted());
    // Equality compares which task the handles refer to, so two separate yields must differ.
    EXPECT_FALSE(held == next);
    EXPECT_EQ(log, (Strings{"first", "second sees it ended"}));
    host.Step();
    EXPECT_TRUE(held.IsCompletedSuccessfully());
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    // first's second wait began before next (the shared yield began before held).
    EXPECT_EQ(log, (Strings{"first", "second sees it ended", "first again", "keeper again"}));
    EXPECT_TRUE(k.IsCompletedSuccessfully() && a.IsCompletedSuccessfully() && b.IsCompletedSuccessfully());
}

TEST_F(FrameWait, YieldToALaterPointStaysInTheFrameButNextFrameDoesNot) {
    // Started from inside the Update point, so the PreLateUpdate point of this frame is ahead.
    auto body = [&]() -> Task<> {
        co_await Engine::Yield(FramePoint::Update);
        auto yield = Resume("yield", Engine::Yield(FramePoint::PreLateUpdate));
        auto next = Resume("next", Engine::NextFrame(FramePoint::PreLateUpdate));
        auto again = Resume("update", Engine::Yield(FramePoint::Update));
        co_await Engine::WhenAll(yield, next, again);
    };
    auto starter = body();
    host.RunFrames(3);
    // The body resumes at Update in frame 1. PreLateUpdate is still to come, giving yield@1, while
    // NextFrame skips it and gives next@2. The Update point is already running, so a new yield
    // there waits for frame 2, where it comes ahead of PreLateUpdate.
    EXPECT_EQ(log, (Strings{"yield@1", "update@2", "next@2"}));
    EXPECT_TRUE(starter.IsCompletedSuccessfully());
}

struct DelayCase {
    const char* name;
    DelayType type;
    float timeScale;
    float seconds;
    int frames;  // frames of 0.1 s unscaled until the delay is over
};

class DelayClock : public FrameWait, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayClock, ScaledFollowsTheTimeScaleAndUnscaledDoesNot) {
    const auto& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    auto task = Engine::Delay(c.seconds, c.type);
    int frames = 0;
    // The cap ends the loop if a delay never finishes, and the count of 100 then fails the
    // comparison.
    while (!task.IsCompleted() && frames < 100) {
        host.Step(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// At scale 2 each 0.1 s frame counts 0.2 s, so 0.5 s is passed in the third frame, at 0.6 s. At
// scale 0.5 it takes ten frames of 0.05 s. The unscaled delay still ends at scale 0, and a zero
// delay takes one frame because it is first tested when its point comes.
INSTANTIATE_TEST_SUITE_P(Cases, DelayClock,
                         ::testing::Values(DelayCase{"Scaled", DelayType::Scaled, 1.0f, 0.5f, 5},
                                           DelayCase{"ScaledHalf", DelayType::Scaled, 0.5f, 0.5f, 10},
                                           DelayCase{"ScaledDouble", DelayType::Scaled, 2.0f, 0.5f, 3},
                                           DelayCase{"UnscaledHalf", DelayType::Unscaled, 0.5f, 0.5f, 5},
                                           DelayCase{"UnscaledPaused", DelayType::Unscaled, 0.0f, 0.3f, 3},
                                           DelayCase{"Zero", DelayType::Scaled, 1.0f, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameWait, DelayAtAnotherPointResumesThere) {
    Engine::GameObject::Create("probe")->AddComponent<FrameProbe>();
    auto task = Resume("delay", Engine::Delay(2.0f / 60.0f, DelayType::Scaled, FramePoint::PreLateUpdate));
    host.RunFrames(2);
    // The delay is over in the second frame but resumes only at its own point, between that
    // frame's two component callbacks.
    EXPECT_EQ(log, (Strings{"component Update", "component LateUpdate", "component Update", "delay@2",
                            "component LateUpdate"}));
}

TEST_F(FrameWait, WaitUntilIsNotTestedInTheFrameItStarts) {
    int calls = 0;
    bool ready = true;
    // Started from a component-phase tick: the rest of this frame passes untested.
    Task<> wait;
    auto tick = Engine::PlayerLoop::AddUpdateTick([&] {
        // The frame test starts the wait once. Without it, the tick in frame 2 would replace the
        // wait being checked.
        if (Engine::Time::FrameCount() == 1) wait = Engine::WaitUntil([&] { ++calls; return ready; });
    });
    host.Step();
    // The condition is true from the start, so zero calls shows that the wait wasn't tested, not
    // that it was tested and failed.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(wait.IsCompleted());
    host.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The tick holds references to this test's locals, so it is removed before they go out of
    // scope.
    tick.Dispose();
}

TEST_F(FrameWait, WaitUntilAndWhileTestOncePerFrameUntilTheConditionTurns) {
    int value = 0;
    Strings seen;
    auto until = Engine::WaitUntil([&] { seen.push_back("until " + std::to_string(value)); return value >= 2; });
    auto whileLow = Engine::WaitWhile([&] { seen.push_back("while " + std::to_string(value)); return value < 1; });
    EXPECT_TRUE(seen.empty());
    for (int frame = 0; frame < 4; ++frame) {
        host.Step();
        // Raised after each step, so frame 1 tests 0 and frame 2 tests 1.
        ++value;
    }
    // WaitWhile stops once the value reaches 1 and WaitUntil once it reaches 2. The fourth frame
    // therefore tests nothing and adds no entry.
    EXPECT_EQ(seen, (Strings{"until 0", "while 0", "until 1", "while 1", "until 2"}));
    EXPECT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_TRUE(whileLow.IsCompletedSuccessfully());
}

TEST_F(FrameWait, ThrowingPredicateFailsTheWait) {
    auto wait = Engine::WaitUntil([]() -> bool { throw Engine::InvalidOperationException("predicate"); });
    host.Step();
    // The exception is kept in the task and does not come out of Step. As the task hands it to
    // whoever asks for the result, nothing goes to the failure sink.
    EXPECT_EQ(TaskTesting::FailureMessage(wait), "predicate");
    EXPECT_TRUE(failures.failures.empty());
}

TEST_F(FrameWait, DelayFrameCountsOccurrencesOfItsPoint) {
    EXPECT_EQ(FramesUntilDone(Engine::DelayFrame(3)), 3);
    EXPECT_EQ(FramesUntilDone(Engine::DelayFrame(1, FramePoint::EndOfFrame)), 1);
    // Zero frames means already done, with no step needed, while a negative count gives a failed
    // task instead of throwing from the call.
    EXPECT_TRUE(Engine::DelayFrame(0).IsCompletedSuccessfully());
    EXPECT_TRUE(Engine::DelayFrame(-1).IsFaulted());
    EXPECT_TRUE(Engine::SwitchToMainThread().IsCompletedSuccessfully());
}

// Every wait, started with a given token.
struct WaitFactory {
    const char* name;
    std::function<Task<>(CancellationToken)> start;
};

// Each wait is set up to be over at its first test: zero delays, one frame, or a condition already
// met. The cancellation tests rely on this to show that the token is looked at before the
// condition.
const WaitFactory kWaits[] = {
    {"Yield", [](CancellationToken t) { return Engine::Yield(t); }},
    {"YieldAtEndOfFrame", [](CancellationToken t) { return Engine::Yield(FramePoint::EndOfFrame, t); }},
    {"NextFrame", [](CancellationToken t) { return Engine::NextFrame(t); }},
    {"Delay", [](CancellationToken t) { return Engine::Delay(0.0f, t); }},
    {"DelayUnscaled", [](CancellationToken t) { return Engine::Delay(0.0f, DelayType::Unscaled, FramePoint::Update, t); }},
    {"DelayFrame", [](CancellationToken t) { return Engine::DelayFrame(1, t); }},
    {"WaitUntil", [](CancellationToken t) { return Engine::WaitUntil([] { return true; }, t); }},
    {"WaitWhile", [](CancellationToken t) { return Engine::WaitWhile([] { return false; }, t); }},
};

class WaitCancellation : public FrameWait, public ::testing::WithParamInterface<WaitFactory> {
protected:
    static void ExpectCanceledWith(const Task<>& task, const CancellationToken& token) {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(task.IsCanceled());
        try {
            task.GetResult();
        } catch (const Engine::OperationCanceledException& e) {
            // The exception must carry the token the wait was started with, so a catcher can tell
            // whose cancellation it was.
            EXPECT_EQ(e.Token(), token);
        }
    }
};

TEST_P(WaitCancellation, PreCancelledTokenFailsTheWaitAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    auto task = GetParam().start(source.Token());
    ExpectCanceledWith(task, source.Token());
    // The wait must end without having been queued at the Update point.
    EXPECT_EQ(Engine::PlayerLoop::WaiterCount(FramePoint::Update), 0u);
}

TEST_P(WaitCancellation, TokenCancelledWhileWaitingFailsAtTheNextTestEvenWhenTheWaitIsOver) {
    CancellationTokenSource source;
    auto task = GetParam().start(source.Token());
    source.Cancel();
    // Cancelling doesn't end the wait inside the call. The token is read when the wait's point
    // comes, so the task is pending until the next step, and then ends as cancelled although its
    // condition is met.
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    host.Step();
    ExpectCanceledWith(task, source.Token());
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitCancellation, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameWait, SwitchToMainThreadWithCancelledTokenIsCancelled) {
    EXPECT_TRUE(Engine::SwitchToMainThread(CancellationToken::Canceled()).IsCanceled());
}

TEST(FrameWaitWithoutHost, FailsWithInvalidOperation) {
    // With no host there are no frame points to wait for. The call doesn't throw; the error comes
    // back in the task.
    auto task = Engine::Yield();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
}

TEST(FrameWaitShutdown, SuspendedFramesAreFreedWhenTheHostGoesAway) {
    Testing::RecordingExceptionSink failures;
    // The count is static, so it is set to zero here whatever earlier tests left in it.
    Life::alive = 0;
    // Both handles are declared outside the host's scope so that they can be examined after it is
    // gone.
    Task<> chain;
    Task<> selfHeld;
    {
        // Declared first in this scope and so destroyed last, after the sources and lambdas.
        // leaf's frame is still suspended on its delay when the source handles go, with its
        // registration still in place.
        Engine::Host host;
        CancellationTokenSource source;
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(source.Token());
        // Three frames deep on a delay, with a registration on a linked token.
        auto leaf = [](CancellationToken token) -> Task<> {
            Life life;
            auto registration = token.Register([] {});
            co_await Engine::Delay(100.0f, token);
        };
        auto middle = [&](CancellationToken token) -> Task<> {
            Life life;
            co_await leaf(token);
        };
        auto top = [&](CancellationToken token) -> Task<> {
            Life life;
            co_await middle(token);
        };
        chain = top(linked.Token());
        // A frame that holds the only handle of the source it awaits.
        auto holdsItsOwnSource = []() -> Task<> {
            Life life;
            Engine::TaskCompletionSource<> own;
            co_await own.Task();
        };
        selfHeld = holdsItsOwnSource();
        host.RunFrames(2);
        // Four frames are suspended: leaf, middle and top, plus the one awaiting its own source.
        // The 100 s delay can't end in two frames.
        EXPECT_EQ(Life::alive, 4);
    }
    EXPECT_EQ(Life::alive, 0);
    // A destroyed frame never finishes its task, so a handle that outlives the host reads as
    // pending, not as cancelled or failed.
    EXPECT_EQ(chain.Status(), TaskStatus::Pending);
    EXPECT_EQ(selfHeld.Status(), TaskStatus::Pending);
    // No task may still be counted as pending by the engine, even though two handles to unfinished
    // ones exist here.
    EXPECT_EQ(Engine::detail::PendingTaskCount(), 0u);
    EXPECT_TRUE(failures.failures.empty());
}

}  // namespace
