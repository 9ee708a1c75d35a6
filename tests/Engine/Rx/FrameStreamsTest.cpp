// Timer and EveryUpdate: streams driven by the frame loop.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "Engine/Host/Host.h"
#include "Engine/Rx/Factories/EveryUpdate.h"
#include "Engine/Rx/Factories/Timer.h"
#include "Engine/Time/Time.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Disposable;
using Engine::Rx::Observable;
using RxTest::Events;

// Records each event with the frame it came in: "value@frame", "C@frame".
class FrameRecorder {
public:
    // The callbacks capture this, so the recorder must outlive the subscription. Values go through
    // std::to_string, which limits T to numbers.
    template <class T>
    Disposable Record(const Observable<T>& stream) {
        return stream.Subscribe([this](const T& v) { events.push_back(std::to_string(v) + At()); },
                                [this](std::exception_ptr) { events.push_back("E" + At()); },
                                [this] { events.push_back("C" + At()); });
    }
    // Reads the engine's frame count at the moment of the call, so the label tells when an event
    // was delivered and not when the stream was subscribed.
    static std::string At() { return "@" + std::to_string(Engine::Time::FrameCount()); }
    Events events;
};

class FrameStreams : public testing::Test {
protected:
    void Frames(int count) {
        // 0.25 has an exact binary form, so frame times add up to due times such as 0.5 without
        // rounding.
        for (int i = 0; i < count; ++i) host.Step(0.25f);
    }
    Engine::Host host;
    FrameRecorder recorder;
};

struct TimerCase {
    const char* name;
    float due;
    // Empty selects the one-shot timer, which gives 0 and completes; a value selects the repeating
    // one, which counts up and does not complete.
    std::optional<float> period;
    float timeScale;
    int framesBefore;  // frames run before subscribing
    Events expected;   // over the six frames after subscribing, at 0.25 s each
    friend void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the table row to the shared fixture, which the TEST_F tests below use without a parameter.
class TimerFrames : public FrameStreams, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFrames, FiresAtTheFrameItsScaledDueTimeHasPassed) {
    const auto& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    // These frames pass before the subscription and must not count towards the due time.
    Frames(c.framesBefore);
    recorder.Record(c.period ? Engine::Rx::Timer(c.due, *c.period) : Engine::Rx::Timer(c.due));
    EXPECT_TRUE(recorder.events.empty());  // never inside Subscribe
    Frames(6);
    EXPECT_EQ(recorder.events, c.expected);
}

// At 0.25 s a frame, a due time of 0.5 s is reached at frame 2, or at frame 5 when 3 frames ran
// before. At half time scale a frame adds 0.125 s, so it takes 4 frames. A period of 0.1 s fits
// into one frame more than twice, yet missed ticks are not made up: one value comes per frame.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerFrames,
    testing::Values(TimerCase{"OneShot", 0.5f, std::nullopt, 1.0f, 0, {"0@2", "C@2"}},
                    TimerCase{"OneShotCountsFromSubscription", 0.5f, std::nullopt, 1.0f, 3, {"0@5", "C@5"}},
                    TimerCase{"ZeroDueFiresAtTheFirstTick", 0.0f, std::nullopt, 1.0f, 0, {"0@1", "C@1"}},
                    TimerCase{"HalfTimeScaleTakesTwiceTheFrames", 0.5f, std::nullopt, 0.5f, 0, {"0@4", "C@4"}},
                    TimerCase{"PausedTimeNeverFires", 0.25f, std::nullopt, 0.0f, 0, {}},
                    TimerCase{"Periodic", 0.5f, 0.5f, 1.0f, 0, {"0@2", "1@4", "2@6"}},
                    TimerCase{"PeriodShorterThanAFrameGivesOneValuePerFrame", 0.0f, 0.1f, 1.0f, 0,
                              {"0@1", "1@2", "2@3", "3@4", "4@5", "5@6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameStreams, DisposedTimerNeverFires) {
    Disposable subscription = recorder.Record(Engine::Rx::Timer(0.5f, 0.25f));
    // Reaches the due time of 0.5 s at frame 2; without the Dispose, the period of 0.25 s would
    // give the next value at frame 3.
    Frames(2);
    subscription.Dispose();
    Frames(3);
    EXPECT_EQ(recorder.events, Events{"0@2"});
}

TEST_F(FrameStreams, EveryUpdateTicksOncePerFrameWithTheFrameCountFromTheNextFrameOn) {
    Frames(2);
    // Subscribed after frame 2, so the first value is 3, delivered in frame 3.
    Disposable subscription = recorder.Record(Engine::Rx::EveryUpdate());
    EXPECT_TRUE(recorder.events.empty());
    Frames(3);
    subscription.Dispose();
    Frames(2);
    EXPECT_EQ(recorder.events, (Events{"3@3", "4@4", "5@5"}));
}

TEST_F(FrameStreams, EveryUpdateSubscribersShareTheTickInSubscriptionOrder) {
    RxTest::Recorder both;
    both.Record(Engine::Rx::EveryUpdate().Select([](int64_t f) { return "a" + std::to_string(f); }));
    // The second stream ends in frame 1, which puts its "C" right after "b1"; the first goes on
    // alone with "a2".
    both.Record(Engine::Rx::EveryUpdate().Take(1).Select([](int64_t f) { return "b" + std::to_string(f); }));
    Frames(2);
    EXPECT_EQ(both.events, (Events{"a1", "b1", "C", "a2"}));
}

}  // namespace
