#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/MaterialPropertyValues.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Engine {

// Property values a renderer applies over its materials without changing them. A plain
// value: renderers keep copies (Renderer::SetPropertyBlock copies it in, GetPropertyBlock
// copies it out). Getters give the kind's default (0, clear colour, none) for an id the
// block does not hold; the Find forms tell "not set" apart.
class MaterialPropertyBlock {
public:
    bool IsEmpty() const noexcept { return _values.Empty(); }
    void Clear() { _values.Clear(); }
    bool HasProperty(int32_t id) const;

    void SetFloat(int32_t id, float value) { _values.floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(int32_t id, int32_t value) { _values.ints[id] = value; }
    void SetInt(std::string_view name, int32_t value) { SetInt(Shader::PropertyToID(name), value); }
    void SetColor(int32_t id, Color value) { _values.colors[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetTexture(int32_t id, Ref<Texture> value) { _values.textures[id] = std::move(value); }
    void SetTexture(std::string_view name, Ref<Texture> value) { SetTexture(Shader::PropertyToID(name), std::move(value)); }

    float GetFloat(int32_t id) const { return FindFloat(id).value_or(0.0f); }
    int32_t GetInt(int32_t id) const { return FindInt(id).value_or(0); }
    Color GetColor(int32_t id) const { return FindColor(id).value_or(Color::Clear()); }
    Ref<Texture> GetTexture(int32_t id) const { return FindTexture(id).value_or(Ref<Texture>()); }

    std::optional<float> FindFloat(int32_t id) const { return detail::MaterialPropertyValues::Find(_values.floats, id); }
    std::optional<int32_t> FindInt(int32_t id) const { return detail::MaterialPropertyValues::Find(_values.ints, id); }
    std::optional<Color> FindColor(int32_t id) const { return detail::MaterialPropertyValues::Find(_values.colors, id); }
    std::optional<Ref<Texture>> FindTexture(int32_t id) const {
        return detail::MaterialPropertyValues::Find(_values.textures, id);
    }

    const detail::MaterialPropertyValues& Values() const noexcept { return _values; }

private:
    detail::MaterialPropertyValues _values;
};

}  // namespace Engine
