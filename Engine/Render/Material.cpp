/*
 * Creates materials and answers lookups in their typed value tables. Create and Instantiate fill
 * in a new material and then hand its ownership to the current Runtime, returning only a
 * reference. The getters share MaterialPropertyValues::Find and differ in the table they search
 * and the default they fall back on.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

// Stores white under the main colour id, so GetColor() on a new material does not fall back to
// clear.
Material::Material(Ref<Engine::Shader> shader) : _shader(std::move(shader)) {
    SetColor(Color::White());
}

Ref<Material> Material::Create(Ref<Engine::Shader> shader, std::string name) {
    auto material = std::make_unique<Material>(std::move(shader));
    material->SetName(std::move(name));
    return Ref<Material>(static_cast<Material*>(detail::Runtime::Current().AdoptAsset(std::move(material))));
}

Ref<Material> Material::Instantiate(const Material& source) {
    auto material = std::make_unique<Material>(source._shader);
    // Replaces the whole set, including the white the constructor just stored, so the main colour
    // is the source's.
    material->_values = source._values;
    material->SetName(source.Name() + " (Instance)");
    return Ref<Material>(static_cast<Material*>(detail::Runtime::Current().AdoptAsset(std::move(material))));
}

// Tests for presence, not value: a float explicitly set to 0 counts.
bool Material::HasProperty(int32_t id) const {
    return _values.floats.count(id) || _values.ints.count(id) || _values.colors.count(id) ||
           _values.textures.count(id) || _values.offsets.count(id) || _values.scales.count(id);
}

float Material::GetFloat(int32_t id) const { return detail::MaterialPropertyValues::Find(_values.floats, id).value_or(0.0f); }
int32_t Material::GetInt(int32_t id) const { return detail::MaterialPropertyValues::Find(_values.ints, id).value_or(0); }
Color Material::GetColor(int32_t id) const {
    return detail::MaterialPropertyValues::Find(_values.colors, id).value_or(Color::Clear());
}
Ref<Texture> Material::GetTexture(int32_t id) const {
    return detail::MaterialPropertyValues::Find(_values.textures, id).value_or(Ref<Texture>());
}
Vector2 Material::GetTextureOffset(int32_t id) const {
    return detail::MaterialPropertyValues::Find(_values.offsets, id).value_or(Vector2(0.0f, 0.0f));
}
Vector2 Material::GetTextureScale(int32_t id) const {
    // Defaults to 1, not 0, so that an unset scale leaves texture coordinates unchanged when
    // multiplied in.
    return detail::MaterialPropertyValues::Find(_values.scales, id).value_or(Vector2(1.0f, 1.0f));
}

}  // namespace Engine
