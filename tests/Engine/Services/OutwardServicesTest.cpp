/*
 * Exercises the simulated review, share, reachability, notification and scheduling services, with
 * a new host for each test. Results are scripted or set on the service, frames are run where
 * answers come later, and the callbacks and recorded calls are compared. The accessors work on the
 * running engine, so the host has to be created first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Host.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/NetworkReachability.h"
#include "Engine/Services/ReviewService.h"
#include "Engine/Services/ServiceScheduler.h"
#include "Engine/Services/ShareSheet.h"
#include "Engine/Time/Time.h"

namespace {

using namespace Engine::Services;

// One run of the prompt: the error scripted for each step and the log lines, "frame:step error",
// that must result.
struct ReviewCase {
    ReviewErrorCode requestError;
    ReviewErrorCode launchError;
    std::vector<std::string> expected;
};

class ReviewFixture : public ::testing::TestWithParam<ReviewCase> {
protected:
    Engine::Host host;
};

// The whole prompt: request, then launch with the request's information.
TEST_P(ReviewFixture, EachStepAnswersWithTheScriptedError) {
    Review().Scripted().requestError = GetParam().requestError;
    Review().Scripted().launchError = GetParam().launchError;
    // The delay applies to each step separately: the request answers in frame 2, and the launch
    // that starts there answers in frame 4.
    Review().Scripted().delayFrames = 2;
    std::vector<std::string> log;
    Review().RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        log.push_back(std::to_string(Engine::Time::FrameCount()) + ":request " + Engine::EnumToString(error));
        // A failed request brings no information to launch with, so the flow ends here and the log
        // has a single line.
        if (!info) return;
        Review().LaunchReviewFlow(*info, [&](ReviewErrorCode e) {
            log.push_back(std::to_string(Engine::Time::FrameCount()) + ":launch " + Engine::EnumToString(e));
        });
    });
    host.RunFrames(5);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(Review().CountOf(ReviewService::CallKind::RequestFlow), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReviewFixture,
    ::testing::Values(ReviewCase{ReviewErrorCode::None, ReviewErrorCode::None, {"2:request None", "4:launch None"}},
                      ReviewCase{ReviewErrorCode::RequestFailed, ReviewErrorCode::None, {"2:request RequestFailed"}},
                      ReviewCase{ReviewErrorCode::None, ReviewErrorCode::LaunchFailed,
                                 {"2:request None", "4:launch LaunchFailed"}}));

TEST(ShareSheet, RecordsOnlyThePartsThatWereSetAndAnswersTheHandlerLater) {
    Engine::Host host;
    Share().Scripted().result = ShareResult::NotShared;
    std::vector<std::string> answers;
    Share().Open(ShareRequest().SetText("hello"),
                 [&](ShareResult r, const std::string& target) { answers.push_back(std::to_string(int(r)) + target); });
    // Opened without a handler, so this request is recorded but adds nothing to answers.
    Share().Open(ShareRequest().SetSubject("s").SetUrl("https://example.invalid").AddFile("/tmp/x.png"));
    EXPECT_TRUE(answers.empty());
    host.Step();
    // The leading 2 is NotShared converted to an integer, directly followed by the target name.
    EXPECT_EQ(answers, (std::vector<std::string>{"2simulated.target"}));

    ASSERT_EQ(Share().Requests().size(), 2u);
    const auto& first = Share().Requests()[0].request;
    EXPECT_EQ(first.text, std::optional<std::string>("hello"));
    // Parts that were not set stay empty optionals, which differ from parts set to an empty
    // string.
    EXPECT_FALSE(first.subject);
    EXPECT_FALSE(first.url);
    EXPECT_EQ(Share().Requests()[1].request.files, (std::vector<std::string>{"/tmp/x.png"}));
}

TEST(NetworkService, ReportsTheHostsReachabilityAndCountsQueries) {
    Engine::Host host;
    EXPECT_EQ(Network().InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Network().SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Network().InternetReachability(), NetworkReachability::NotReachable);
    // Only the two reads count as queries; setting the value does not.
    EXPECT_EQ(Network().QueryCount(), 2);
}

TEST(LocalNotifications, SameIdReplacesAndCancelRemoves) {
    Engine::Host host;
    Notifications().Schedule({1, "a", "", 10});
    Notifications().Schedule({2, "b", "", 20});
    Notifications().Schedule({1, "c", "", 30});
    ASSERT_EQ(Notifications().Scheduled().size(), 2u);
    // The second entry with id 1 took the place of "a", which leaves "b" and "c" in that order.
    EXPECT_EQ(Notifications().Scheduled()[1].title, "c");
    Notifications().Cancel(2);
    EXPECT_EQ(Notifications().Scheduled().size(), 1u);
    Notifications().CancelAll();
    EXPECT_TRUE(Notifications().Scheduled().empty());
    // Three Schedule calls, one Cancel and one CancelAll make five; reading the list is not
    // recorded.
    EXPECT_EQ(Notifications().Calls().size(), 5u);
}

TEST(ServiceScheduler, ActionsRunInScheduleOrderAndNeverInTheFrameTheyWereScheduled) {
    Engine::Host host;
    auto& scheduler = Engine::detail::ServiceScheduler::Current();
    std::vector<std::string> log;
    auto note = [&](const char* what) { log.push_back(std::to_string(Engine::Time::FrameCount()) + what); };
    scheduler.Schedule(2, [&] { note("b"); });
    // A delay of 0 still means the next frame, so this runs in frame 1 together with the delay of
    // 1 below, and before it because it was scheduled earlier.
    scheduler.Schedule(0, [&] {
        note("a");
        // Scheduled during frame 1, so it has to wait for frame 2. There it follows "b", which is
        // due in the same frame but was scheduled first.
        scheduler.Schedule(0, [&] { note("nested"); });
    });
    scheduler.Schedule(1, [&] { note("c"); });
    host.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"1a", "1c", "2b", "2nested"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

}  // namespace
