#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"  // ENGINE_TYPE_NAME
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Engine {

// A shader, known by its name ("UI/Default", "Hidden/Custom/PostProcessing/Blur").
// What a shader draws is the renderer's business: it keeps its pixel programs by shader
// name. This class only names shaders and turns property names into ids.
class Shader final : public Object {
    ENGINE_TYPE_NAME("Engine.Shader")
public:
    explicit Shader(std::string name);

    // The running engine's shader of that name, or none when the name was never declared.
    // Each engine has one Shader object per name; repeated calls give the same object.
    static Ref<Shader> Find(std::string_view name);

    // Makes a shader name known to Find for every engine of the process. Safe to call from
    // a static initialiser; declaring a name twice is harmless. "UI/Default",
    // "Sprites/Default" and "Standard" are always known.
    static void Declare(std::string_view name);
    static bool IsDeclared(std::string_view name);

    // The id of a shader property name. Ids are stable for the whole process (the same name
    // always gives the same id, in every engine), never 0, and distinct for distinct names.
    static int32_t PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id PropertyToID never gave.
    static const std::string& PropertyName(int32_t id);
};

// Declares a shader name from a static initialiser: `static ShaderDeclaration s("My/Shader");`
struct ShaderDeclaration {
    explicit ShaderDeclaration(std::string_view name) { Shader::Declare(name); }
};

// Ids of the properties the engine's components use by convention.
struct ShaderProperties {
    static int32_t Color();         // "_Color": a material's main colour
    static int32_t MainTex();       // "_MainTex": a material's main texture
};

}  // namespace Engine
