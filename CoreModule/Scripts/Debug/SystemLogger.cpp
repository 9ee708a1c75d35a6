/*
 * Builds one log line from a tag, a message and, except in LogError, a colour, then hands it to
 * the engine's log. The tag sits inside the colour markup, so both parts share the colour.
 */
#include "CoreModule/Scripts/Debug/SystemLogger.h"

namespace OrvantaGames::Core::detail {

namespace {
void WriteColoured(Engine::LogLevel level, std::string_view colour, std::string_view message,
                   SystemLoggerCore::Args args) {
    std::string line = "<color=";
    line += colour;
    line += '>';
    line += SystemLoggerCore::CreateTag(args);
    line += message;
    line += "</color>";
    Engine::Debug::Write(level, line);
}
}  // namespace

// Arguments are joined in call order with no separator: {"Net", "Retry"} gives "[Net][Retry]".
std::string SystemLoggerCore::CreateTag(Args args) {
    std::string tag;
    for (std::string_view arg : args) {
        tag += '[';
        tag += arg;
        tag += ']';
    }
    return tag;
}

void SystemLoggerCore::Log(std::string_view message, Args args) {
    WriteColoured(Engine::LogLevel::Info, "#ffffff", message, args);
}

void SystemLoggerCore::LogWarning(std::string_view message, Args args) {
    WriteColoured(Engine::LogLevel::Warning, "#ffff00", message, args);
}

void SystemLoggerCore::LogError(std::string_view message, Args args) {
    // The message is copied into a std::string because operator+ does not join a string and a
    // string_view here.
    Engine::Debug::Write(Engine::LogLevel::Error, CreateTag(args) + std::string(message));
}

void SystemLoggerCore::LogFatal(std::string_view message, Args args) {
    // Shares the Error level with LogError, so only the red markup tells the two apart.
    WriteColoured(Engine::LogLevel::Error, "#ff0000", message, args);
}

}  // namespace OrvantaGames::Core::detail
