#include "Engine/Core/TypeRegistry.h"

#include <map>
#include <unordered_map>

namespace Engine {

namespace {
struct Registry {
    std::map<std::string, TypeEntry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void TypeRegistry::Register(TypeEntry entry) {
    auto& r = TheRegistry();
    r.nameByType[entry.type] = entry.name;
    auto name = entry.name;
    r.byName.insert_or_assign(std::move(name), std::move(entry));
}

const TypeEntry* TypeRegistry::Find(std::string_view name) {
    auto& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const TypeEntry* TypeRegistry::Find(std::type_index type) {
    auto& r = TheRegistry();
    auto it = r.nameByType.find(type);
    return it == r.nameByType.end() ? nullptr : Find(it->second);
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, entry] : TheRegistry().byName) names.push_back(name);
    return names;
}

}  // namespace Engine
