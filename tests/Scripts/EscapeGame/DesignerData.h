/*
 * Stands in for a scene file in tests: it makes objects and components, remembers them by instance
 * id and fills their fields from JSON. Ref and Refs write an id into the JSON, and Set reads it
 * back through the field table, with this object as the context that turns ids into pointers.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Serialization/Json.h"

namespace Testing {

// Makes scene objects and components and sets their designer values as a scene file would:
// a {"ref": ID} member names an object or component made here, by instance id.
class DesignerData final : public Engine::FieldReadContext {
public:
    // Pass active as false to set fields before the object is switched on.
    Engine::Ref<Engine::GameObject> Object(const std::string& name, bool active = true) {
        auto object = Engine::GameObject::Create(name);
        object->SetActive(active);
        Keep(*object);
        return object;
    }
    template <class T>
    Engine::Ref<T> Add(const Engine::Ref<Engine::GameObject>& object) {
        auto component = object->AddComponent<T>();
        Keep(*component);
        return component;
    }
    template <class T>
    void Set(const Engine::Ref<T>& component, const Engine::JsonValue& fields) const {
        Engine::FieldTable<T>::Instance().Read(component.Get(), fields, *this);
    }
    // Also registers objects made elsewhere. One that was never kept can be written by Ref, but
    // fails when Set resolves it.
    void Keep(Engine::Object& object) { _objects[object.GetInstanceID()] = &object; }

    static Engine::JsonValue Ref(const Engine::Object& object) { return {{"ref", object.GetInstanceID()}}; }
    template <class T>
    static Engine::JsonValue Refs(const std::vector<Engine::Ref<T>>& objects) {
        Engine::JsonValue list = Engine::JsonValue::array();
        for (const auto& object : objects) list.push_back(Ref(*object));
        return list;
    }

    Engine::Object* ResolveReference(int64_t id) const override {
        auto it = _objects.find(id);
        if (it == _objects.end()) throw Engine::FormatException("unknown id " + std::to_string(id));
        return it->second;
    }

private:
    // Plain pointers that keep nothing alive; a kept object must still exist when a reference to
    // it is resolved.
    std::map<int64_t, Engine::Object*> _objects;
};

}  // namespace Testing
