/*
 * Turns shader names into shared Shader objects and property names into integer ids. The declared
 * names and the id table belong to the whole process, while Shader objects are cached per runtime,
 * so Find checks the process-wide names first and then the current runtime's cache.
 */
#include "Engine/Render/Shader.h"

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

// Names known to Find, for every engine of the process.
std::set<std::string, std::less<>>& DeclaredNames() {
    // Built on first call, so Declare works from another file's static initialiser whatever the
    // initialisation order.
    static std::set<std::string, std::less<>> names{"UI/Default", "Sprites/Default", "Standard"};
    return names;
}

struct PropertyIds {
    std::unordered_map<std::string, int32_t> ids;
    std::vector<std::string> names{std::string()};  // id 0 is never given
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

// One Shader object per name in each engine.
struct ShaderService final : detail::RuntimeService {
    std::map<std::string, Ref<Shader>, std::less<>> shaders;
};

}  // namespace

Shader::Shader(std::string name) { SetName(std::move(name)); }

Ref<Shader> Shader::Find(std::string_view name) {
    if (!IsDeclared(name)) return Ref<Shader>();
    auto& runtime = detail::Runtime::Current();
    auto& service = runtime.Service<ShaderService>();
    auto it = service.shaders.find(name);
    // An entry whose Ref tests false is not returned; a new shader is made and insert_or_assign
    // below replaces that entry, which a plain insert would leave in place.
    if (it != service.shaders.end() && it->second) return it->second;
    auto* shader = static_cast<Shader*>(runtime.AdoptAsset(std::make_unique<Shader>(std::string(name))));
    Ref<Shader> ref(shader);
    service.shaders.insert_or_assign(std::string(name), ref);
    return ref;
}

void Shader::Declare(std::string_view name) { DeclaredNames().emplace(name); }

bool Shader::IsDeclared(std::string_view name) {
    auto& names = DeclaredNames();
    return names.find(name) != names.end();
}

int32_t Shader::PropertyToID(std::string_view name) {
    auto& table = Ids();
    std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    // The id is the index the name is about to take in names, so the first name gets 1 and
    // PropertyName can index directly.
    int32_t id = static_cast<int32_t>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::PropertyName(int32_t id) {
    auto& table = Ids();
    // Ids out of range share the empty string in slot 0.
    if (id <= 0 || static_cast<std::size_t>(id) >= table.names.size()) return table.names[0];
    return table.names[static_cast<std::size_t>(id)];
}

int32_t ShaderProperties::Color() {
    static const int32_t id = Shader::PropertyToID("_Color");
    return id;
}

int32_t ShaderProperties::MainTex() {
    static const int32_t id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace Engine
