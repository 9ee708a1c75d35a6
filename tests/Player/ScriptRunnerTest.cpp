/*
 * Plays short inline scripts through a ScriptRunner on the test content folder and compares the
 * outcome: success, the line a run stopped at, the failure text and the transcript. Two small
 * components throw or quit in a chosen frame, so that a run can also be ended from inside the
 * game; they are registered by name and take effect when a test starts in the scene "throwing" or
 * "quitting". Options picks the content and the scene, and Play parses the text and runs it on a
 * fresh runner. The last test needs no script: it writes a key-value store and reads it back
 * through the probe for saved values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Host/Host.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time/Application.h"
#include "Engine/Time/Time.h"
#include "Player/Probes.h"
#include "Player/ScriptRunner.h"

namespace PlayerTesting {

// Fails in its Update of a given frame, as a broken game component would.
class ThrowOnFrame final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("PlayerTesting.ThrowOnFrame")
public:
    // Ties the name "_frame" to the private member, so that a value for it can come from outside
    // the class; without one it stays 0.
    static void DescribeFields(Engine::FieldTable<ThrowOnFrame>& t) { t.Field("_frame", &ThrowOnFrame::_frame); }
    void Update() override {
        // Compares with the engine's frame count, not with the frames since this component
        // appeared, and for equality, so it throws in that one frame and not in later ones.
        if (Engine::Time::FrameCount() == _frame) throw std::runtime_error("the crate is broken");
    }

private:
    int32_t _frame = 0;
};

// Asks the application to quit in a given frame, as the bottom back action does.
class QuitOnFrame final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("PlayerTesting.QuitOnFrame")
public:
    static void DescribeFields(Engine::FieldTable<QuitOnFrame>& t) { t.Field("_frame", &QuitOnFrame::_frame); }
    void Update() override {
        if (Engine::Time::FrameCount() == _frame) Engine::Application::Quit();
    }

private:
    int32_t _frame = 0;
};

}  // namespace PlayerTesting

ENGINE_REGISTER_TYPE(PlayerTesting::ThrowOnFrame)
ENGINE_REGISTER_TYPE(PlayerTesting::QuitOnFrame)

namespace {

using namespace OrvantaGames::Brimwald::Player;

// With an empty scene name the project's own first scene is played, which is "start" in this
// content folder.
RunOptions Options(std::string scene = {}) {
    RunOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Player/Content";
    options.firstScene = std::move(scene);
    return options;
}

// The default options are built anew for each call and the runner lives for one run only, so a
// test can call Play twice without sharing a runner.
RunResult Play(const std::string& script, RunOptions options = Options()) {
    return ScriptRunner(std::move(options)).Run(ParseScript(script, "test"));
}

TEST(ScriptRunner, PlaysTheFirstSceneOfTheProjectAndChecksItsObjects) {
    auto result = Play(
        "wait frames 2\n"
        "check scene start\n"
        "check active Crate\n"
        "check inactive Hidden\n"
        "tap object Crate\n"
        "tap ui \"Start Button\"\n"
        "tap point 10 10\n"
        "back\n");
    EXPECT_TRUE(result.succeeded) << result.line << ": " << result.failure;
    ASSERT_FALSE(result.transcript.empty());
    // The number is right-aligned in six columns before the event text, hence five spaces before
    // the 1.
    EXPECT_EQ(result.transcript.front(), "     1 scene loaded start");
}

TEST(ScriptRunner, FailsAtTheFirstFailingStepWithItsLineAndWhatWasSeen) {
    const std::vector<std::tuple<std::string, int32_t, std::string>> cases = {
        {"wait frames 1\ncheck active Hidden\n", 2, "seen: inactive"},
        {"check scene other\n", 1, "seen: loaded start"},
        {"check active Nobody\nwait frames 1\n", 1, "seen: no such object"},
        {"tap object Hidden\n", 1, "no active scene object of that name"},
        {"wait frames 1\ntap object Shadowed\n", 2, "the ray through its centre hits 'Wall' first"},
        {"tap ui Crate\n", 1, "it is not a UI element (no rect transform)"},
        {"wait until active Hidden within 0.1\n", 1, "not within 0.1 s (seen: inactive)"},
        {"check colour Crate red\n", 1, "unknown probe 'colour'"},
        {"check save\n", 1, "usage: save KEY VALUE"},
    };
    for (const auto& [script, line, failure] : cases) {
        SCOPED_TRACE(script);
        auto result = Play(script);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.line, line);
        EXPECT_EQ(result.failure, failure);
    }
}

TEST(ScriptRunner, AFailureOnTheExceptionChannelEndsTheRunAtTheRunningStep) {
    auto result = Play("wait frames 2\nwait frames 10\ncheck scene throwing\n", Options("throwing"));
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.line, 2);
    EXPECT_NE(result.failure.find("the crate is broken"), std::string::npos) << result.failure;
}

// Only the blocks whose probe holds run: a step that would fail inside a skipped block is
// never reached, and a probe that does not fit fails at the 'if'.
TEST(ScriptRunner, IfBlocksRunOnlyWhenTheirProbeHolds) {
    auto result = Play(
        "wait frames 1\n"
        "if active Hidden\n"
        "  tap object Hidden\n"
        "end\n"
        "if active Crate\n"
        "  if inactive Crate\n"
        "    check active Nobody\n"
        "  end\n"
        "  tap object Crate\n"
        "  check scene other\n"
        "end\n");
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.line, 10);
    EXPECT_EQ(result.failure, "seen: loaded start");

    auto misfit = Play("if save\nback\nend\n");
    EXPECT_FALSE(misfit.succeeded);
    EXPECT_EQ(misfit.line, 1);
    EXPECT_EQ(misfit.failure, "usage: save KEY VALUE");
}

TEST(ScriptRunner, TheApplicationQuittingEndsTheRunAndFailsOnlyWhenStepsAreLeft) {
    auto last = Play("wait frames 2\nwait frames 10\n", Options("quitting"));
    // The quit cuts the second wait short, yet the run succeeds because no step follows it.
    EXPECT_TRUE(last.succeeded) << last.failure;
    EXPECT_EQ(last.transcript.back(), "     4 application quit");

    auto early = Play("wait frames 10\ncheck scene quitting\n", Options("quitting"));
    EXPECT_FALSE(early.succeeded);
    EXPECT_EQ(early.line, 2);
    EXPECT_EQ(early.failure, "the application quit before this step");
}

TEST(ScriptRunner, TheSameScriptGivesTheSameTranscript) {
    // The wait in seconds matters here: it must take the same number of frames in both runs for
    // the transcripts to match.
    const std::string script = "wait frames 3\ntap object Crate\nwait seconds 0.5\n";
    auto first = Play(script);
    auto second = Play(script);
    ASSERT_TRUE(first.succeeded) << first.failure;
    EXPECT_EQ(first.transcript, second.transcript);
}

TEST(ScriptRunner, PngStepsWritePicturesIntoTheFramesFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "brimwald-player-frames-test";
    // Pictures left by an earlier run would satisfy the file checks below, so the folder is
    // cleared first.
    std::filesystem::remove_all(folder);
    auto options = Options();
    options.framesFolder = folder;
    // Four frames with a picture every second one give frame_000002 and frame_000004, next to the
    // picture named by the png step.
    options.everyFrames = 2;
    auto result = Play("wait frames 4\npng start\n", options);
    ASSERT_TRUE(result.succeeded) << result.failure;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "start.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "frame_000002.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "frame_000004.png"));
    std::filesystem::remove_all(folder);
}

TEST(Probes, SavedValuesReadAsTextAndAbsentKeysAsNone) {
    Engine::Host host;
    {
        // The inner scope destroys this store before the probe reads the values.
        Engine::KeyValueStore store(std::filesystem::path(Engine::Application::PersistentDataPath()) / "SaveStore.db");
        store.SetInt("ClearKey", 1);
        // This is 2^32 + 1, which would read as 1 if it were cut to 32 bits.
        store.SetLong("Big", 4294967297);
        store.SetFloat("BgmVolume", 0.25f);
        store.SetString("CameraSaveKey", R"({"cameraCutType":1,"stageType":1})");
    }
    EXPECT_EQ(SavedValueText("ClearKey"), "1");
    EXPECT_EQ(SavedValueText("Big"), "4294967297");
    EXPECT_EQ(SavedValueText("BgmVolume"), "0.25");
    EXPECT_EQ(SavedValueText("CameraSaveKey"), R"({"cameraCutType":1,"stageType":1})");
    EXPECT_EQ(SavedValueText("Missing"), "none");
}

}  // namespace
