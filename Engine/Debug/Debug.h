#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's logger and its exception channel.
//
// Log lines go to the installed log sink (standard error by default) while the logger
// is enabled; switching it off silences them. Failures nobody awaits (a forgotten task,
// a throwing component callback, a stream failure with no handler) go to the exception
// channel, which is never silenced: it writes to standard error, or to the exception
// sink when one is installed.
class Debug {
public:
    using LogSink = std::function<void(LogLevel, std::string_view)>;
    using ExceptionSink = std::function<void(std::exception_ptr)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Reports a failure nobody else will see.
    static void LogException(std::exception_ptr failure);
    // Reports the exception currently being handled (call inside a catch block).
    static void LogCurrentException();

    // Throws an InvalidOperationException with message when condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");

    static bool LoggerEnabled();
    static void SetLoggerEnabled(bool enabled);

    // Installs a sink and returns the one it replaces (empty means the default).
    static LogSink SetLogSink(LogSink sink);
    static ExceptionSink SetExceptionSink(ExceptionSink sink);

    // A readable description of a failure: its message for std::exception, otherwise a placeholder.
    static std::string Describe(const std::exception_ptr& failure);
};

}  // namespace Engine
