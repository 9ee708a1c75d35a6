/*
 * Turns a std::source_location into a short caller label for a block. From cuts the function
 * signature down to its member name but keeps the full path; the path is shortened only when
 * FileLabel formats it.
 */
#include "CoreModule/Scripts/System/CallerInfo.h"

#include <fmt/format.h>

namespace OrvantaGames::Core {

namespace {

// "void Ns::Type::Member(int) const" -> "Member"; a lambda's "operator()" stays as it is.
std::string_view BareName(std::string_view signature) {
    std::size_t open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    // The scope is cut before the space, so a return type goes with it; the space test serves
    // unscoped names: "int main" gives "main".
    std::size_t scope = head.rfind("::");
    if (scope != std::string_view::npos) head.remove_prefix(scope + 2);
    std::size_t space = head.rfind(' ');
    if (space != std::string_view::npos) head.remove_prefix(space + 1);
    return head;
}

std::string_view FileNamePart(std::string_view path) {
    // Both separators count: "a/b\c.cpp" gives "c.cpp".
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

CallerInfo CallerInfo::From(const std::source_location& location) {
    return CallerInfo(BareName(location.function_name()), location.file_name(),
                      static_cast<int32_t>(location.line()));
}

std::string CallerInfo::MethodLabel() const { return fmt::format("{}()", callerName); }

std::string CallerInfo::FileLabel() const {
    return fmt::format("{}(Line-{})", FileNamePart(callerFilePath), callerLineNumber);
}

}  // namespace OrvantaGames::Core
