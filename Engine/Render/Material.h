#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"  // ENGINE_TYPE_NAME
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/MaterialPropertyValues.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Engine {

// A shader with values for its properties, keyed by property id (Shader::PropertyToID).
// Kinds are kept apart: float, int, colour, texture, and a texture's offset and scale.
// An asset: the engine owns it. Reading a property that was never set gives the kind's
// default (0, 0, clear colour, none, offset (0, 0), scale (1, 1)).
//
// The main colour is the colour property "_Color" (default white for a new material), the
// main texture the texture property "_MainTex" with its offset and scale.
class Material final : public Object {
    ENGINE_TYPE_NAME("Engine.Material")
public:
    explicit Material(Ref<Engine::Shader> shader);

    // A material owned by the running engine.
    static Ref<Material> Create(Ref<Engine::Shader> shader, std::string name = "");
    // A new material owned by the running engine with the source's shader and a copy of all
    // its values, named "<source name> (Instance)". Changing either afterwards leaves the
    // other as it is.
    static Ref<Material> Instantiate(const Material& source);

    Ref<Engine::Shader> GetShader() const { return _shader; }
    void SetShader(Ref<Engine::Shader> shader) { _shader = std::move(shader); }

    // True when any kind holds a value for the id.
    bool HasProperty(int32_t id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int32_t id, float value) { _values.floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

    int32_t GetInt(int32_t id) const;
    int32_t GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    void SetInt(int32_t id, int32_t value) { _values.ints[id] = value; }
    void SetInt(std::string_view name, int32_t value) { SetInt(Shader::PropertyToID(name), value); }

    Color GetColor(int32_t id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int32_t id, Color value) { _values.colors[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }

    Ref<Texture> GetTexture(int32_t id) const;
    Ref<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    void SetTexture(int32_t id, Ref<Texture> value) { _values.textures[id] = std::move(value); }
    void SetTexture(std::string_view name, Ref<Texture> value) { SetTexture(Shader::PropertyToID(name), std::move(value)); }

    Vector2 GetTextureOffset(int32_t id) const;
    void SetTextureOffset(int32_t id, Vector2 value) { _values.offsets[id] = value; }
    Vector2 GetTextureScale(int32_t id) const;
    void SetTextureScale(int32_t id, Vector2 value) { _values.scales[id] = value; }

    // The main colour and main texture ("_Color", "_MainTex").
    Color GetColor() const { return GetColor(ShaderProperties::Color()); }
    void SetColor(Color value) { SetColor(ShaderProperties::Color(), value); }
    Ref<Texture> MainTexture() const { return GetTexture(ShaderProperties::MainTex()); }
    void SetMainTexture(Ref<Texture> value) { SetTexture(ShaderProperties::MainTex(), std::move(value)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(ShaderProperties::MainTex()); }
    void SetMainTextureOffset(Vector2 value) { SetTextureOffset(ShaderProperties::MainTex(), value); }
    Vector2 MainTextureScale() const { return GetTextureScale(ShaderProperties::MainTex()); }
    void SetMainTextureScale(Vector2 value) { SetTextureScale(ShaderProperties::MainTex(), value); }

    // Every value, for renderers that walk them.
    const detail::MaterialPropertyValues& Values() const noexcept { return _values; }

private:
    Ref<Engine::Shader> _shader;
    detail::MaterialPropertyValues _values;
};

}  // namespace Engine
