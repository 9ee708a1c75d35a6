/*
 * Drives the review prompt frame by frame against a scripted review service and checks which calls
 * reach it, how the task ends and what is saved. A prompt asks the service twice, first a request
 * and then a launch, and writes its key after both succeed. Frames move only when a test steps the
 * host, so the exact frame of each call can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/System/ReviewSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Services/ReviewService.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::Services::Review;
using Engine::Services::ReviewErrorCode;
using Kind = Engine::Services::ReviewService::CallKind;

class ReviewSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");  // carries the save store
        services.Create("ReviewSystem");
        ASSERT_TRUE(ReviewSystem::Exists());
    }
    ReviewSystem& System() { return *ReviewSystem::Instance(); }
    // The default of -1 tells a key that was never written from the 1 that a successful prompt
    // stores.
    int32_t Saved() { return SaveManager::Instance()->GetIntValue(ReviewSystem::ReviewKey, -1); }

    Testing::PermanentServiceHost services;
};

TEST_F(ReviewSystemTest, APromptThatGoesThroughIsRecordedOnce) {
    auto task = System().ShowReviewAsync({});
    // Request answered in frame 1, a frame waited, launch asked in frame 2, answered in 3,
    // a frame waited, then the key is written in frame 4.
    services.HostRef().RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    services.HostRef().Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Saved(), 1);
    ASSERT_EQ(Review().Calls().size(), 2u);
    // The request goes out inside the ShowReviewAsync call itself, before the first step, hence
    // frame 0.
    EXPECT_EQ(Review().Calls()[0].frame, 0);
    EXPECT_EQ(Review().Calls()[1].frame, 2);
    EXPECT_FALSE(System().IsFinished());
}

TEST_F(ReviewSystemTest, ServiceErrorsEndThePromptSilentlyAndNoSecondPromptFollows) {
    struct Case {
        const char* name;
        ReviewErrorCode requestError, launchError;
        // Calls expected at the service: a failed request stops before the launch and leaves 1, a
        // failed launch leaves 2.
        std::size_t calls;
    };
    const Case cases[] = {
        {"request fails", ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::None, 1},
        {"launch fails", ReviewErrorCode::None, ReviewErrorCode::LaunchFailed, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the engine from SetUp, so each case begins with a new ReviewSystem that has not
        // prompted yet and an empty call list.
        services.Start();
        services.Create("UserSystem");
        services.Create("ReviewSystem");
        // The errors are set before the prompt starts, because the request is made at once.
        Review().Scripted().requestError = c.requestError;
        Review().Scripted().launchError = c.launchError;
        auto first = System().ShowReviewAsync({});
        // Six frames are more than the four a full prompt takes, so a late save or call would show
        // up.
        services.HostRef().RunFrames(6);
        EXPECT_TRUE(first.IsCompletedSuccessfully());
        EXPECT_EQ(Saved(), -1);
        EXPECT_EQ(Review().Calls().size(), c.calls);

        // The second call of the run ends at once, without asking the service.
        EXPECT_TRUE(System().ShowReviewAsync({}).IsCompletedSuccessfully());
        EXPECT_EQ(Review().Calls().size(), c.calls);
    }
}

TEST_F(ReviewSystemTest, CancellationFailsThePrompt) {
    Engine::CancellationTokenSource source;
    auto task = System().ShowReviewAsync(source.Token());
    // One frame answers the request; the cancellation then lands before the launch that would
    // follow in frame 2.
    services.HostRef().Step();
    source.Cancel();
    services.HostRef().RunFrames(5);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Saved(), -1);
    EXPECT_TRUE(System().SetupAsync(source.Token()).IsCanceled());
}

}  // namespace
