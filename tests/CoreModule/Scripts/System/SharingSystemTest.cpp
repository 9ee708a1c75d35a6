/*
 * Checks text sharing, the cutting of long messages and screenshots that are saved, captured as a
 * texture or handed to the share sheet. The work is asked for first and completes when the host
 * steps a frame, so tests start the task, step once and then look at the result. Screenshot tests
 * draw a two-coloured screen with two cameras and compare the files byte for byte with a picture
 * built by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/SharingSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PngWriter.h"
#include "Engine/Time/Application.h"
#include "Engine/Services/ShareSheet.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::Services::Share;

// Counts units, not bytes: a three-byte unit repeated 150 times gives 450 bytes. A count of 0
// gives an empty string.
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
    // The call alone shares nothing; the request appears during the next frame.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(Share().Requests().empty());
    services.HostRef().Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(Share().Requests().size(), 1u);
    const auto& request = Share().Requests()[0].request;
    EXPECT_EQ(request.text, std::optional<std::string>("Cleared!\n"));
    // Empty strings for subject and link become absent values, not present but empty ones.
    EXPECT_FALSE(request.subject);
    EXPECT_FALSE(request.url);
    EXPECT_EQ(Share().Requests()[0].frame, 1);

    // The returned task is dropped, and the request still goes out in the next step.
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
    // The limit counts UTF-16 units. With 138 letters the two-unit character ends exactly at 140
    // and stays, while the "b" after it goes. With 139 letters it would end at 141, so it is
    // dropped whole and 139 units remain. The kana case shows that bytes are not counted: 140
    // characters stay, which are 420 bytes.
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
    // An already cancelled token ends these tasks at once, before any frame. The step further down
    // shows that no request was left waiting.
    EXPECT_TRUE(System().ShareTextAsync(source.Token(), "x").IsCanceled());
    EXPECT_TRUE(System().SetupAsync(source.Token()).IsCanceled());
    EXPECT_TRUE(System().SaveScreenshotAsync(source.Token()).IsCanceled());
    services.HostRef().Step();
    EXPECT_TRUE(Share().Requests().empty());
}

// A small screen: red on its left half, blue on its right half.
class ScreenshotTest : public SharingSystemTest {
protected:
    void SetUp() override {
        // The base class starts the engine, which has to exist before the screen and cameras are
        // set up.
        SharingSystemTest::SetUp();
        Engine::Screen::SetResolution(8, 4, true);
        // Viewports are fractions of the screen: half of 8 columns makes columns 0 to 3 red and 4
        // to 7 blue.
        MakeCamera("left", 0, Engine::Color::Red(), {0, 0, 0.5f, 1});
        MakeCamera("right", 1, Engine::Color::Blue(), {0.5f, 0, 0.5f, 1});
    }
    static void MakeCamera(const char* name, float depth, Engine::Color background, Engine::Rect viewport) {
        auto camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        camera->SetDepth(depth);
        camera->SetBackgroundColor(background);
        camera->SetRect(viewport);
    }
    // The picture expected of columns [x0, x1) of the screen, all rows.
    static Engine::FrameBuffer Expected(int32_t x0, int32_t x1) {
        // Column x0 of the screen becomes column 0 of the picture. Expected(2, 6) is therefore two
        // red columns followed by two blue ones.
        Engine::FrameBuffer picture(x1 - x0, 4);
        for (int32_t y = 0; y < 4; ++y) {
            for (int32_t x = x0; x < x1; ++x) picture.SetPixel(x - x0, y, x < 4 ? Engine::Color::Red() : Engine::Color::Blue());
        }
        return picture;
    }
    static std::vector<uint8_t> FileBytes(const std::string& path) {
        // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty
        // vector, so the comparison fails with a plain mismatch.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ScreenshotTest, SavedScreenshotIsThePngOfTheRenderedFrameInTheDataFolder) {
    auto whole = System().SaveScreenshotAsync({});
    // Starts at column 2, 4 wide and 10 high. The screen has 4 rows, so the height is cut to 4 and
    // columns 2 to 5 remain.
    auto part = System().SaveScreenshotAsync({}, Engine::Vector2(2, 0), 4, 10, "part");
    EXPECT_FALSE(whole.IsCompleted());
    // Both screenshots were asked for before this step, and the one frame serves them both.
    services.HostRef().Step();
    const auto folder = std::filesystem::path(Engine::Application::PersistentDataPath());
    // Without a name the file is called "screenshot"; the ".png" ending is added to given names
    // too.
    ASSERT_EQ(whole.GetResult(), (folder / "screenshot.png").string());
    EXPECT_EQ(FileBytes(whole.GetResult()), Engine::PngWriter::Encode(Expected(0, 8)));
    // The rectangle is clipped to the screen.
    ASSERT_EQ(part.GetResult(), (folder / "part.png").string());
    EXPECT_EQ(FileBytes(part.GetResult()), Engine::PngWriter::Encode(Expected(2, 6)));
}

TEST_F(ScreenshotTest, CapturedTextureHoldsTheScreensPixels) {
    auto whole = System().CaptureScreenShotAsync({});
    // This 2 by 2 piece starts at column 3 and so straddles the colour border: its column 0 is
    // screen column 3, red, and its column 1 is screen column 4, blue.
    auto part = System().CaptureScreenShotAsync({}, Engine::Vector2(3, 1), 2, 2);
    services.HostRef().Step();
    auto texture = whole.GetResult();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->GetPixel(0, 0), Engine::Color::Red());
    EXPECT_EQ(texture->GetPixel(7, 3), Engine::Color::Blue());
    auto corner = part.GetResult();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->Width(), 2);
    EXPECT_EQ(corner->Height(), 2);
    EXPECT_EQ(corner->GetPixel(0, 0), Engine::Color::Red());
    EXPECT_EQ(corner->GetPixel(1, 1), Engine::Color::Blue());
}

TEST_F(ScreenshotTest, SavedScreenshotIsHandedToTheShareSheetWithTheCutText) {
    auto shared = System().SaveScreenshotAndShareAsync({}, Repeat("a", 150), "shot");
    services.HostRef().Step();
    ASSERT_TRUE(shared.IsCompletedSuccessfully());
    ASSERT_EQ(Share().Requests().size(), 1u);
    const auto& request = Share().Requests()[0].request;
    const std::string path = (std::filesystem::path(Engine::Application::PersistentDataPath()) / "shot.png").string();
    EXPECT_EQ(request.files, (std::vector<std::string>{path}));
    // The 150 letters are cut to 140, as for a plain text share.
    EXPECT_EQ(request.text, std::optional<std::string>(Repeat("a", 140)));
    EXPECT_EQ(FileBytes(path), Engine::PngWriter::Encode(Expected(0, 8)));

    // A file that is not there shares nothing.
    System().ShareImage(path + ".missing", "x");
    // Still the one request from the screenshot above.
    EXPECT_EQ(Share().Requests().size(), 1u);
}

}  // namespace
