#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Object;
class FieldTableBase;  // Engine/Serialization/FieldTable.h

// Registered engine object types (components and data records) by full type name
// ("OrvantaGames.Core.FadeManager"): how to make one and which fields the content sets.
struct TypeEntry {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Object>()> create;
    std::shared_ptr<const FieldTableBase> fields;
};

class TypeRegistry {
public:
    // Registers or replaces the entry of entry.name.
    static void Register(TypeEntry entry);
    static const TypeEntry* Find(std::string_view name);
    static const TypeEntry* Find(std::type_index type);
    // Registered names in name order.
    static std::vector<std::string> Names();
};

}  // namespace Engine
