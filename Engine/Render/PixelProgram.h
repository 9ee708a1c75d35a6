#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/Material.h"

namespace Engine {

// What one pass of a pixel program gets: the picture it reads, the picture it writes (every
// pixel of which it must set; it may differ in size from the source), the material whose
// values are its uniforms, and the pass index.
struct PixelProgramContext {
    const FrameBuffer& source;
    FrameBuffer& destination;
    const Material& material;
    int32_t pass;
};

using PixelProgram = std::function<void(const PixelProgramContext&)>;

// The pixel programs of the renderer, by shader name: what a material of that shader
// draws in a full-screen blit. Registration also declares the shader name, so that
// Shader::Find finds it. Registrations are process-wide code, safe from static initialisers.
class PixelPrograms {
public:
    struct Entry {
        std::string shaderName;
        int32_t passCount = 1;
        PixelProgram program;
    };

    // Registers or replaces the program of a shader name; passCount below 1 becomes 1.
    static void Register(std::string_view shaderName, int32_t passCount, PixelProgram program);
    // The program of a shader name, or nullptr.
    static const Entry* Find(std::string_view shaderName);
};

// Registers a pixel program from a static initialiser:
// `static PixelProgramRegistration s("Hidden/My/Effect", 1, &MyEffect);`
struct PixelProgramRegistration {
    PixelProgramRegistration(std::string_view shaderName, int32_t passCount, PixelProgram program) {
        PixelPrograms::Register(shaderName, passCount, std::move(program));
    }
};

}  // namespace Engine
