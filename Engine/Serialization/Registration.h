#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::detail {

// Registers T under T::TypeFullName with its field table and, when T can be made without
// arguments, a factory. Returns true so that it can initialise a namespace-scope constant.
template <class T>
bool RegisterType() {
    static_assert(std::is_base_of_v<Object, T>, "only engine object types are registered");
    TypeEntry entry;
    entry.name = std::string(T::TypeFullName);
    entry.type = std::type_index(typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        entry.create = [] {
            auto object = std::make_unique<T>();
            if constexpr (std::is_base_of_v<Component, T>) object->Component::template NoteEmptyCallbacks<T>();
            return std::unique_ptr<Object>(std::move(object));
        };
    }
    entry.fields = FieldTable<T>::Shared();
    TypeRegistry::Register(std::move(entry));
    return true;
}

}  // namespace Engine::detail

#define ENGINE_REGISTER_TYPE_JOIN2(a, b) a##b
#define ENGINE_REGISTER_TYPE_JOIN(a, b) ENGINE_REGISTER_TYPE_JOIN2(a, b)

// Makes a component or record type known to the loaders by its full type name (declared
// with ENGINE_TYPE_NAME): scenes, templates and record files name it in "type", and
// Instantiate copies its fields. Write it once, in a .cpp file, at namespace scope:
//     ENGINE_REGISTER_TYPE(OrvantaGames::Core::FadeManager)
// Registration runs during static initialisation (the libraries are linked whole).
#define ENGINE_REGISTER_TYPE(Type)                                                     \
    namespace {                                                                        \
    [[maybe_unused]] const bool ENGINE_REGISTER_TYPE_JOIN(engineTypeRegistered_, __COUNTER__) = \
        ::Engine::detail::RegisterType<Type>();                                        \
    }
