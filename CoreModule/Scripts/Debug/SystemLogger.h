#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine/Debug/Debug.h"

// The framework's debug logger and assertion exist only in builds that define their switch:
// "SYSTEM_DEBUG" for Log, LogWarning, LogFatal and SystemAssert::Assert, "DEBUG" for LogError.
// Without the switch the operations are empty inline functions, so their call sites compile
// to nothing and the shipped build writes no line through them. The switches are read where
// this header is included, so a translation unit (a test, say) can define them before the
// include; the classes then live in an inline namespace named after the switches, so that
// translation units built with different switches never share a definition.
//
// detail::SystemLoggerCore builds and writes the lines and is always compiled.

#if defined(SYSTEM_DEBUG) && defined(DEBUG)
#define ORVANTA_SYSTEM_LOGGER_NAMESPACE logger_system_debug_debug
#elif defined(SYSTEM_DEBUG)
#define ORVANTA_SYSTEM_LOGGER_NAMESPACE logger_system_debug
#elif defined(DEBUG)
#define ORVANTA_SYSTEM_LOGGER_NAMESPACE logger_debug
#else
#define ORVANTA_SYSTEM_LOGGER_NAMESPACE logger_release
#endif

namespace OrvantaGames::Core {

namespace detail {
// What the logger writes, whatever the switches.
class SystemLoggerCore {
public:
    using Args = std::initializer_list<std::string_view>;

    // "[a][b]..." for the arguments in order; empty for none.
    static std::string CreateTag(Args args);
    // One line at the engine's information level: "<color=#ffffff>" + tag + message + "</color>".
    static void Log(std::string_view message, Args args);
    // At the warning level, in yellow ("<color=#ffff00>").
    static void LogWarning(std::string_view message, Args args);
    // At the error level, tag + message without colour.
    static void LogError(std::string_view message, Args args);
    // At the error level, in red ("<color=#ff0000>").
    static void LogFatal(std::string_view message, Args args);
};
}  // namespace detail

inline namespace ORVANTA_SYSTEM_LOGGER_NAMESPACE {

// Tagged, coloured lines on the engine's log; each argument becomes a "[tag]" before the
// message. See the switches above.
class SystemLogger {
public:
    SystemLogger() = delete;
    using Args = detail::SystemLoggerCore::Args;

#if defined(SYSTEM_DEBUG)
    static void Log(std::string_view message, Args args = {}) { detail::SystemLoggerCore::Log(message, args); }
    static void LogWarning(std::string_view message, Args args = {}) {
        detail::SystemLoggerCore::LogWarning(message, args);
    }
    static void LogFatal(std::string_view message, Args args = {}) { detail::SystemLoggerCore::LogFatal(message, args); }
#else
    static void Log(std::string_view, Args = {}) {}
    static void LogWarning(std::string_view, Args = {}) {}
    static void LogFatal(std::string_view, Args = {}) {}
#endif

#if defined(DEBUG)
    static void LogError(std::string_view message, Args args = {}) { detail::SystemLoggerCore::LogError(message, args); }
#else
    static void LogError(std::string_view, Args = {}) {}
#endif
};

// An assertion hook that does nothing; it is there for debug builds to call.
class SystemAssert {
public:
    SystemAssert() = delete;
    static void Assert(bool /*condition*/, std::string_view /*message*/) {}
};

}  // namespace ORVANTA_SYSTEM_LOGGER_NAMESPACE

}  // namespace OrvantaGames::Core

#undef ORVANTA_SYSTEM_LOGGER_NAMESPACE
