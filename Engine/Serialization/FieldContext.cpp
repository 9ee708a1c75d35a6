#include "Engine/Serialization/FieldContext.h"

#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

Object* FieldReadContext::ResolveReference(int64_t id) const {
    throw FormatException("reference " + std::to_string(id) + " has no object to refer to here");
}

Object* FieldReadContext::ResolveAsset(std::string_view path, ObjectFilter accepts) const {
    return detail::LoadResource(path, accepts);
}

std::optional<int64_t> FieldWriteContext::ReferenceId(const Object*) const { return std::nullopt; }

std::optional<std::string> FieldWriteContext::AssetPath(const Object* object) const {
    return detail::ResourcePathOf(object);
}

namespace detail {

std::string DescribeJsonType(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null: return "null";
        case JsonValue::value_t::boolean: return "a boolean";
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned: return "an integer";
        case JsonValue::value_t::number_float: return "a number";
        case JsonValue::value_t::string: return "a string";
        case JsonValue::value_t::array: return "an array";
        case JsonValue::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

void ThrowWrongJsonType(std::string_view what, const JsonValue& value) {
    throw FormatException("expected " + std::string(what) + ", got " + DescribeJsonType(value));
}

Object* PickReferenceTarget(Object* candidate, ObjectFilter accepts) {
    if (!candidate) return nullptr;
    if (accepts(candidate)) return candidate;
    if (auto* object = dynamic_cast<GameObject*>(candidate)) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (accepts(object->ComponentAt(i))) return object->ComponentAt(i);
        }
        return nullptr;
    }
    if (auto* component = dynamic_cast<Component*>(candidate)) {
        if (accepts(&component->Owner())) return &component->Owner();
    }
    // A picture file is a sprite asset; asked for a texture, it gives the sprite's.
    if (auto* sprite = dynamic_cast<Sprite*>(candidate)) {
        if (Texture* texture = sprite->GetTexture().Get(); texture && accepts(texture)) return texture;
    }
    return nullptr;
}

}  // namespace detail
}  // namespace Engine
