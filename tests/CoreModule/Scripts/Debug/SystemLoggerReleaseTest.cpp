// Built without the switches, as the shipped build is: the calls compile to nothing.
#include "CoreModule/Scripts/Debug/SystemLogger.h"

#include <gtest/gtest.h>

#include "tests/Support/RecordingSinks.h"

namespace {

using OrvantaGames::Core::SystemAssert;
using OrvantaGames::Core::SystemLogger;

TEST(SystemLoggerWithoutSwitches, WritesNothing) {
    Testing::RecordingLogSink sink;
    SystemLogger::Log("a", {"T"});
    SystemLogger::LogWarning("b");
    SystemLogger::LogError("c");
    SystemLogger::LogFatal("d");
    SystemAssert::Assert(false, "e");
    EXPECT_TRUE(sink.lines.empty());
}

}  // namespace
