// Built with both switches on, as a debug build of the framework would be.
#define SYSTEM_DEBUG
#define DEBUG
#include "CoreModule/Scripts/Debug/SystemLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Core::SystemAssert;
using OrvantaGames::Core::SystemLogger;
using OrvantaGames::Core::detail::SystemLoggerCore;

TEST(SystemLogger, CreateTagWrapsEachArgument) {
    // Without tags the prefix is empty, so an untagged message gets no stray brackets.
    EXPECT_EQ(SystemLoggerCore::CreateTag({}), "");
    EXPECT_EQ(SystemLoggerCore::CreateTag({"X"}), "[X]");
    EXPECT_EQ(SystemLoggerCore::CreateTag({"Sound", "Load"}), "[Sound][Load]");
}

// LogError is the one operation that adds no colour markup. LogFatal is recorded at the same Error
// level, so the red colour is what tells the two apart in the output.
TEST(SystemLogger, EachOperationWritesItsLevelAndMarkup) {
    struct Case {
        const char* name;
        std::function<void()> call;
        Engine::LogLevel level;
        std::string line;
    };
    const Case cases[] = {
        {"Log", [] { SystemLogger::Log("ready", {"Sound", "Load"}); }, Engine::LogLevel::Info,
         "<color=#ffffff>[Sound][Load]ready</color>"},
        {"LogWarning", [] { SystemLogger::LogWarning("slow"); }, Engine::LogLevel::Warning,
         "<color=#ffff00>slow</color>"},
        {"LogError", [] { SystemLogger::LogError("broken", {"Ad"}); }, Engine::LogLevel::Error, "[Ad]broken"},
        {"LogFatal", [] { SystemLogger::LogFatal("lost", {"Save"}); }, Engine::LogLevel::Error,
         "<color=#ff0000>[Save]lost</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sink per row, in place before the call, keeps lines from earlier rows out of the
        // count.
        Testing::RecordingLogSink sink;
        c.call();
        // This has to be an ASSERT: with no line recorded, the indexing below would read past the
        // end.
        ASSERT_EQ(sink.lines.size(), 1u);
        EXPECT_EQ(sink.lines[0].first, c.level);
        EXPECT_EQ(sink.lines[0].second, c.line);
    }
}

// Even with both switches defined, a false condition neither throws nor logs.
TEST(SystemLogger, AssertDoesNothing) {
    Testing::RecordingLogSink sink;
    EXPECT_NO_THROW(SystemAssert::Assert(false, "never"));
    EXPECT_TRUE(sink.lines.empty());
}

}  // namespace
