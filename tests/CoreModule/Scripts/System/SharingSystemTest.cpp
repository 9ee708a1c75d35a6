#include <gtest/gtest.h>

#include <string>

#include "CoreModule/Scripts/System/SharingSystem.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Services/ShareSheet.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::Services::Share;

std::string Repeat(const std::string& unit, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += unit;
    return out;
}

class SharingSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("SharingSystem");
        ASSERT_TRUE(SharingSystem::Exists());
    }
    SharingSystem& System() { return *SharingSystem::Instance(); }
    Testing::PermanentServiceHost services;
};

TEST_F(SharingSystemTest, TextIsSharedAfterTheLateUpdatesWithoutEmptySubjectOrLink) {
    auto task = System().ShareTextAsync({}, "Cleared!\n", "", "");
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(Share().Requests().empty());
    services.HostRef().Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(Share().Requests().size(), 1u);
    const auto& request = Share().Requests()[0].request;
    EXPECT_EQ(request.text, std::optional<std::string>("Cleared!\n"));
    EXPECT_FALSE(request.subject);
    EXPECT_FALSE(request.url);
    EXPECT_EQ(Share().Requests()[0].frame, 1);

    System().ShareTextAsync({}, "t", "subject", "https://example.invalid/");
    services.HostRef().Step();
    EXPECT_EQ(Share().Requests()[1].request.subject, std::optional<std::string>("subject"));
    EXPECT_EQ(Share().Requests()[1].request.url, std::optional<std::string>("https://example.invalid/"));
}

TEST(SharingSystemCut, KeepsAtMost140Utf16UnitsAndNeverSplitsACharacter) {
    const std::string smile = "\xF0\x9F\x98\x80";  // outside the basic plane: two units
    const std::string kana = "\xE3\x81\x82";        // one unit, three bytes
    struct Case {
        const char* name;
        std::string message, expected;
    };
    const Case cases[] = {
        {"200 units", Repeat("a", 200), Repeat("a", 140)},
        {"141 units", Repeat("a", 141), Repeat("a", 140)},
        {"140 units", Repeat("a", 140), Repeat("a", 140)},
        {"139 units", Repeat("a", 139), Repeat("a", 139)},
        {"pair ending at 140", Repeat("a", 138) + smile + "b", Repeat("a", 138) + smile},
        {"pair crossing 140", Repeat("a", 139) + smile, Repeat("a", 139)},
        {"kana", Repeat(kana, 150), Repeat(kana, 140)},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SharingSystem::CutShareMessage(c.message), c.expected);
    }
}

TEST_F(SharingSystemTest, CancelledTokenFailsAndShareNothing) {
    Engine::CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(System().ShareTextAsync(source.Token(), "x").IsCanceled());
    EXPECT_TRUE(System().SetupAsync(source.Token()).IsCanceled());
    EXPECT_TRUE(System().SaveScreenshotAsync(source.Token()).IsCanceled());
    services.HostRef().Step();
    EXPECT_TRUE(Share().Requests().empty());
}

TEST_F(SharingSystemTest, ScreenshotOperationsOnlyWaitForTheEndOfTheFrame) {
    auto saved = System().SaveScreenshotAsync({});
    auto captured = System().CaptureScreenShotAsync({});
    auto shared = System().SaveScreenshotAndShareAsync({}, "message");
    EXPECT_FALSE(saved.IsCompleted());
    services.HostRef().Step();
    EXPECT_EQ(saved.GetResult(), "");
    EXPECT_FALSE(captured.GetResult());
    EXPECT_TRUE(shared.IsCompletedSuccessfully());
    EXPECT_TRUE(Share().Requests().empty());
}

}  // namespace
