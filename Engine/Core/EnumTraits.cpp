/*
 * Cuts a comma-separated list into trimmed names, dropping empty pieces. The results are views
 * into text, so the caller must keep that text alive as long as the names.
 */
#include "Engine/Core/EnumTraits.h"

namespace Engine::detail {

std::vector<std::string_view> SplitEnumNames(std::string_view text) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    // With "A," start reaches text.size() after the comma; substr accepts that position and yields
    // an empty piece, which is dropped.
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        auto end = comma == std::string_view::npos ? text.size() : comma;
        auto name = text.substr(start, end - start);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n' || name.front() == '\t')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n' || name.back() == '\t')) name.remove_suffix(1);
        if (!name.empty()) names.push_back(name);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return names;
}

}  // namespace Engine::detail
