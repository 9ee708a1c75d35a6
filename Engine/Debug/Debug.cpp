#include "Engine/Debug/Debug.h"

#include <cstdio>
#include <typeinfo>

#include "Engine/Core/Exception.h"

namespace Engine {

namespace {
bool g_loggerEnabled = true;
Debug::LogSink g_logSink;
Debug::ExceptionSink g_exceptionSink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    if (!g_loggerEnabled) return;
    if (g_logSink) {
        g_logSink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

std::string Debug::Describe(const std::exception_ptr& failure) {
    if (!failure) return "(no failure)";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return std::string(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "unknown failure";
    }
}

void Debug::LogException(std::exception_ptr failure) {
    if (g_exceptionSink) {
        g_exceptionSink(failure);
        return;
    }
    auto text = Describe(failure);
    std::fprintf(stderr, "[exception] %s\n", text.c_str());
}

void Debug::LogCurrentException() { LogException(std::current_exception()); }

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) throw InvalidOperationException(std::string(message));
}

bool Debug::LoggerEnabled() { return g_loggerEnabled; }
void Debug::SetLoggerEnabled(bool enabled) { g_loggerEnabled = enabled; }

Debug::LogSink Debug::SetLogSink(LogSink sink) {
    auto previous = std::move(g_logSink);
    g_logSink = std::move(sink);
    return previous;
}

Debug::ExceptionSink Debug::SetExceptionSink(ExceptionSink sink) {
    auto previous = std::move(g_exceptionSink);
    g_exceptionSink = std::move(sink);
    return previous;
}

}  // namespace Engine
