/*
 * Drives the screenshot tool on a tiny two-coloured screen and reads the resulting PNG files back.
 * There are two routes: a key press or SaveScreenshotAsync starts a capture that finishes when a
 * frame ends, while the static functions capture or write at once and need a frame that has
 * already been drawn. Since each half of the screen has its own colour, a few pixels are enough to
 * prove the position and orientation of a picture. Files go to the persistent data folder, whose
 * path the tests rebuild to compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PngReader.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Time/Application.h"
#include "Scripts/Debug/ScreenShotBehaviour.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::KeyCode;
using OrvantaGames::Brimwald::ScreenShotBehaviour;

// An 8 x 4 screen drawn every frame: red on the left half, green on the right; the tool on
// an object of its own.
class ScreenShotBehaviourTest : public ::testing::Test {
protected:
    // The rectangles are fractions of the screen: half of 8 pixels gives the left camera columns 0
    // to 3 and the right one columns 4 to 7. The pipeline is attached so that stepping the host
    // draws them.
    void SetUp() override {
        Engine::Screen::SetResolution(8, 4, true);
        auto left = Engine::GameObject::Create("left")->AddComponent<Engine::Camera>();
        left->SetBackgroundColor(Color::Red());
        left->SetRect({0, 0, 0.5f, 1});
        auto right = Engine::GameObject::Create("right")->AddComponent<Engine::Camera>();
        right->SetBackgroundColor(Color::Green());
        right->SetRect({0.5f, 0, 0.5f, 1});
        Engine::RenderPipeline::Attach();
        tool = Engine::GameObject::Create("tool")->AddComponent<ScreenShotBehaviour>();
    }
    static fs::path Shot(const std::string& name = "ScreenShot") {
        return fs::path(Engine::Application::PersistentDataPath()) / (name + ".png");
    }

    // Declared before the tool because members are destroyed in reverse order: the tool's handle
    // goes first, while the host still lives.
    Engine::Host host;
    Engine::Ref<ScreenShotBehaviour> tool;
};

TEST_F(ScreenShotBehaviourTest, TheAKeySavesTheDrawnFrameAsAReadablePngInTheDataFolder) {
    // A frame without a key and then one with the wrong key must leave the folder without a
    // picture; otherwise the file found later would prove nothing about the A key.
    host.Step();
    EXPECT_FALSE(fs::exists(Shot()));
    host.PressKey(KeyCode::B);
    host.Step();
    EXPECT_FALSE(fs::exists(Shot()));
    host.PressKey(KeyCode::A);
    host.Step();
    ASSERT_TRUE(fs::exists(Shot()));
    EXPECT_FALSE(tool->IsSaving());
    auto picture = Engine::PngReader::Read(Shot());
    ASSERT_EQ(picture->Width(), 8);
    ASSERT_EQ(picture->Height(), 4);
    // Opposite corners are compared, so a picture that is mirrored from left to right would show
    // the colours swapped.
    EXPECT_EQ(picture->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(picture->GetPixel(7, 3), Color::Green());
}

TEST_F(ScreenShotBehaviourTest, HoldingTheKeySavesOnceAndEveryPressReplacesTheSameFile) {
    host.SetKey(KeyCode::A, true);
    host.Step();
    ASSERT_TRUE(fs::exists(Shot()));
    // With the file gone, a second save during the five held frames would make it appear again.
    fs::remove(Shot());
    host.RunFrames(5);
    EXPECT_FALSE(fs::exists(Shot()));
    host.SetKey(KeyCode::A, false);
    // One frame has to see the key released, or the next press would look like the same long hold.
    host.Step();
    host.PressKey(KeyCode::A);
    host.Step();
    EXPECT_TRUE(fs::exists(Shot()));
}

TEST_F(ScreenShotBehaviourTest, TheCaptureWaitsForTheEndOfTheFrameAndACancelledOneWritesNothing) {
    // The name is a designer field of the tool, and a name of its own keeps this picture apart
    // from the default one.
    Testing::DesignerFields::Set(*tool, "_screenShotFileName", "Manual");
    Engine::CancellationTokenSource source;
    auto save = tool->SaveScreenshotAsync(source.Token());
    EXPECT_TRUE(tool->IsSaving());
    EXPECT_FALSE(save.IsCompleted());
    // Cancelled before any frame has ended, so the capture is still waiting and the next step
    // finishes it as cancelled.
    source.Cancel();
    host.Step();
    EXPECT_TRUE(save.IsCanceled());
    EXPECT_FALSE(tool->IsSaving());
    EXPECT_FALSE(fs::exists(Shot("Manual")));

    // The same tool is used again, which shows that the cancelled capture left no saving state
    // behind.
    auto saved = tool->SaveScreenshotAsync({});
    host.Step();
    ASSERT_TRUE(saved.IsCompletedSuccessfully());
    EXPECT_EQ(saved.GetResult(), Shot("Manual").string());
    EXPECT_TRUE(fs::exists(Shot("Manual")));
}

TEST_F(ScreenShotBehaviourTest, AFileThatCannotBeWrittenGivesTheEmptyPath) {
    // A plain file now takes the place where the path below needs a folder, so the picture cannot
    // be created. The temporary stream is closed at the end of this statement, so the file is
    // there before the save starts.
    std::ofstream(fs::path(Engine::Application::PersistentDataPath()) / "blocker") << "a file, not a folder";
    Testing::DesignerFields::Set(*tool, "_screenShotFileName", "blocker/ScreenShot");
    auto save = tool->SaveScreenshotAsync({});
    host.Step();
    // A failed write is not a failed task: the task completes normally and the empty path is the
    // sign callers have to check.
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_EQ(save.GetResult(), "");
    EXPECT_FALSE(tool->IsSaving());
}

TEST_F(ScreenShotBehaviourTest, ARectangleCaptureAndTheFilePassThroughs) {
    host.Step();
    // The width 2.9 is cut down to 2, where rounding would give 3. Starting at column 3, the
    // picture covers columns 3 and 4, the last red one and the first green one.
    auto texture = ScreenShotBehaviour::CaptureScreenshot(3, 1, 2.9f, 2);
    ASSERT_EQ(texture->Width(), 2);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(texture->GetPixel(1, 1), Color::Green());
    const std::string path = ScreenShotBehaviour::SaveScreenshot(4, 0, 4, 4, "Right");
    EXPECT_EQ(path, Shot("Right").string());
    auto bytes = ScreenShotBehaviour::ReadAllBytes(path);
    auto picture = Engine::PngReader::Decode(bytes.data(), bytes.size());
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->GetPixel(0, 0), Color::Green());
    const std::string copy = (fs::path(Engine::Application::PersistentDataPath()) / "copy.png").string();
    ScreenShotBehaviour::WriteAllBytes(copy, bytes);
    EXPECT_EQ(ScreenShotBehaviour::ReadAllBytes(copy), bytes);
    ScreenShotBehaviour::WriteAllLines(copy, {"a", "b"});
    // Exactly four bytes remain, so the PNG data written before was replaced and not appended to,
    // and the last line gets its line break too.
    EXPECT_EQ(ScreenShotBehaviour::ReadAllBytes(copy), (std::vector<uint8_t>{'a', '\n', 'b', '\n'}));
}

}  // namespace
