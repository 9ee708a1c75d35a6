// Content files of the render assets under Resources/, each a JSON object:
//   NAME.texture  {"width": 4, "height": 4, "color": {"r":1,"g":1,"b":1,"a":1}}
//                 a texture of one colour (clear when no colour is given; sizes default to 1);
//   NAME.sprite   {"texture": "PATH", "rect": {"x":0,"y":0,"width":4,"height":4},
//                  "pivot": {"x":0.5,"y":0.5}, "pixelsPerUnit": 100}
//                 a sprite of the texture at resource path PATH (whole texture without a rect),
//                 or, with "width"/"height"/"color" in place of "texture", of its own texture;
//   NAME.mat      {"shader": "Standard", "color": {...}, "mainTexture": "PATH",
//                  "floats": {"_Glossiness": 0.5}, "colors": {"_EmissionColor": {...}}}
//                 a material of a declared shader.
// A volume profile is a typed JSON asset: {"type": "Engine.VolumeProfile"}.
// A file that does not parse, or names a missing texture or an undeclared shader, fails
// with FormatException naming the file.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Engine/Core/Exception.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/VolumeProfile.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::VolumeProfile)

namespace Engine {

namespace {

// Parses the file and insists on an object at the top level, since the loaders look members up by
// name. The check sits inside the try so that its message gets the file's path in front, just as a
// parse error does.
JsonValue ReadDocument(const AssetFile& file) {
    std::ifstream in(file.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        JsonValue document = Json::Parse(text.str());
        if (!document.is_object()) throw FormatException("the file holds no JSON object");
        return document;
    } catch (const FormatException& e) {
        throw FormatException(file.file.string() + ": " + e.Message());
    }
}

// A member that is missing or is no number gives the fallback without an error: "width": "4", a
// string, counts as no width at all.
float Number(const JsonValue& object, const char* name, float fallback) {
    auto it = object.find(name);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// Channels fall back one by one, so {"r": 0.5} over a white fallback gives (0.5, 1, 1, 1), while
// over a clear one it gives (0.5, 0, 0, 0), which is fully transparent.
Color ColorOf(const JsonValue& value, Color fallback) {
    if (!value.is_object()) return fallback;
    return Color(Number(value, "r", fallback.r), Number(value, "g", fallback.g), Number(value, "b", fallback.b),
                 Number(value, "a", fallback.a));
}

Color ColorMember(const JsonValue& object, const char* name, Color fallback) {
    auto it = object.find(name);
    return it == object.end() ? fallback : ColorOf(*it, fallback);
}

// Serves both .texture files and sprites that describe their own texture. Sizes are cut to whole
// numbers, so a width of 4.7 makes 4 pixels.
std::unique_ptr<Texture> MakeTexture(const JsonValue& document) {
    auto texture = std::make_unique<Texture>(static_cast<int32_t>(Number(document, "width", 1)),
                                             static_cast<int32_t>(Number(document, "height", 1)));
    const Color color = ColorMember(document, "color", Color(0, 0, 0, 0));
    for (int32_t y = 0; y < texture->Height(); ++y) {
        for (int32_t x = 0; x < texture->Width(); ++x) texture->SetPixel(x, y, color);
    }
    return texture;
}

// Resolves a member to a texture through Resources, so the path may lead to another asset that is
// loaded in turn. The member must be a string: a null or an object in its place is an error, not a
// missing value.
Ref<Texture> TextureAt(const AssetFile& file, const JsonValue& document, const char* member) {
    auto it = document.find(member);
    if (it == document.end() || !it->is_string()) {
        throw FormatException(file.file.string() + ": '" + member + "' is not a resource path.");
    }
    const std::string path = it->get<std::string>();
    Ref<Texture> texture = Resources::Load<Texture>(path);
    if (!texture) throw FormatException(file.file.string() + ": no texture at '" + path + "'.");
    return texture;
}

std::unique_ptr<Object> LoadTexture(const AssetFile& file) {
    auto texture = MakeTexture(ReadDocument(file));
    // The name is the last part of the resource path: "UI/icon" gives "icon". Without a slash
    // find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is kept.
    texture->SetName(file.resourcePath.substr(file.resourcePath.find_last_of('/') + 1));
    return texture;
}

// The texture is settled first because the default rect comes from its size. When "texture" is
// present, any "width", "height" or "color" beside it is ignored.
std::unique_ptr<Object> LoadSprite(const AssetFile& file) {
    const JsonValue document = ReadDocument(file);
    Ref<Texture> texture;
    if (document.contains("texture")) {
        texture = TextureAt(file, document, "texture");
    } else {
        // MakeTexture's result belongs to this block alone, while the sprite needs a Ref to a
        // texture that outlives the load. The pixels are therefore copied into one made by
        // Texture::Create, named after the full resource path.
        auto own = MakeTexture(document);
        texture = Texture::Create(own->Width(), own->Height(), file.resourcePath);
        for (int32_t y = 0; y < own->Height(); ++y) {
            for (int32_t x = 0; x < own->Width(); ++x) texture->SetPixel(x, y, own->GetPixel(x, y));
        }
    }
    Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    if (auto it = document.find("rect"); it != document.end() && it->is_object()) {
        // A partial rect is filled up member by member; a missing width or height is the whole
        // texture's, whatever x and y are.
        rect = Rect(Number(*it, "x", 0), Number(*it, "y", 0), Number(*it, "width", rect.width),
                    Number(*it, "height", rect.height));
    }
    Vector2 pivot(0.5f, 0.5f);
    if (auto it = document.find("pivot"); it != document.end() && it->is_object()) {
        pivot = Vector2(Number(*it, "x", 0.5f), Number(*it, "y", 0.5f));
    }
    auto sprite = std::make_unique<Sprite>(texture, rect, pivot, Number(document, "pixelsPerUnit", 100.0f));
    sprite->SetName(file.resourcePath.substr(file.resourcePath.find_last_of('/') + 1));
    return sprite;
}

// The shader is looked up before the material is made, so an undeclared name fails early. The
// optional members are applied only when present, which leaves the material's own initial values
// in place otherwise.
std::unique_ptr<Object> LoadMaterial(const AssetFile& file) {
    const JsonValue document = ReadDocument(file);
    const std::string shaderName = document.value("shader", std::string("Standard"));
    Ref<Shader> shader = Shader::Find(shaderName);
    if (!shader) throw FormatException(file.file.string() + ": no shader is named '" + shaderName + "'.");
    auto material = std::make_unique<Material>(shader);
    material->SetName(file.resourcePath.substr(file.resourcePath.find_last_of('/') + 1));
    if (document.contains("color")) material->SetColor(ColorMember(document, "color", Color(1, 1, 1, 1)));
    if (document.contains("mainTexture")) material->SetMainTexture(TextureAt(file, document, "mainTexture"));
    if (auto it = document.find("floats"); it != document.end() && it->is_object()) {
        for (auto& [name, value] : it->items()) {
            // Entries that are not numbers are skipped. The colours below differ: an entry there
            // that is no object is still set, to clear black.
            if (value.is_number()) material->SetFloat(name, value.get<float>());
        }
    }
    if (auto it = document.find("colors"); it != document.end() && it->is_object()) {
        for (auto& [name, value] : it->items()) material->SetColor(name, ColorOf(value, Color(0, 0, 0, 0)));
    }
    return material;
}

// The variable exists so that its initialiser runs at start-up and registers the loaders; its
// value is not read, hence maybe_unused.
[[maybe_unused]] const bool renderLoadersRegistered = [] {
    Resources::RegisterLoader(".texture", &LoadTexture);
    Resources::RegisterLoader(".sprite", &LoadSprite);
    Resources::RegisterLoader(".mat", &LoadMaterial);
    return true;
}();

}  // namespace

}  // namespace Engine
