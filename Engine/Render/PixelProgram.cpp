/*
 * Keeps one process-wide map from shader name to pixel program, filled by Register, which also
 * declares the name as a shader, and searched by Find.
 */
#include "Engine/Render/PixelProgram.h"

#include <algorithm>
#include <map>

#include "Engine/Render/Shader.h"

namespace Engine {

namespace {
// Built on first use, so a static initialiser in another file can register whatever order the
// files are initialised in.
std::map<std::string, PixelPrograms::Entry, std::less<>>& Programs() {
    static std::map<std::string, PixelPrograms::Entry, std::less<>> programs;
    return programs;
}
}  // namespace

void PixelPrograms::Register(std::string_view shaderName, int32_t passCount, PixelProgram program) {
    Shader::Declare(shaderName);
    Entry entry{std::string(shaderName), std::max(passCount, 1), std::move(program)};
    Programs()[entry.shaderName] = std::move(entry);
}

const PixelPrograms::Entry* PixelPrograms::Find(std::string_view shaderName) {
    auto& programs = Programs();
    auto it = programs.find(shaderName);
    return it == programs.end() ? nullptr : &it->second;
}

}  // namespace Engine
