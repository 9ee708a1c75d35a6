#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace OrvantaGames::Core {

// Who took a block: the caller's member name, source file path and line. Filled at the call
// site by the std::source_location default argument of the block operations, or given
// explicitly. Only labels blocks for debugging.
struct CallerInfo {
    std::string callerName;
    std::string callerFilePath;
    int32_t callerLineNumber = 0;

    CallerInfo() = default;
    CallerInfo(std::string_view name, std::string_view filePath, int32_t lineNumber)
        : callerName(name), callerFilePath(filePath), callerLineNumber(lineNumber) {}
    // The bare member name of the location's function (without return type, scope and parameters).
    static CallerInfo From(const std::source_location& location);

    // "{0}()" with the member name.
    std::string MethodLabel() const;
    // "{0}(Line-{1})" with the file-name part of the path and the line.
    std::string FileLabel() const;
};

}  // namespace OrvantaGames::Core
