#pragma once

#include <map>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Object.h"
#include "Engine/Serialization/FieldTable.h"

namespace Testing {

// Reads designer data into a live component as a scene file would, with {"ref": ID}
// resolved to live objects by their instance ids.
class LiveReferences final : public Engine::FieldReadContext {
public:
    Engine::Object* ResolveReference(int64_t id) const override {
        auto it = objects.find(id);
        if (it == objects.end()) throw Engine::FormatException("unknown id");
        return it->second;
    }
    void Add(Engine::Object& object) { objects[object.GetInstanceID()] = &object; }
    std::map<int64_t, Engine::Object*> objects;
};

template <class T>
void ReadFields(T& component, const Engine::JsonValue& fields, const LiveReferences& references = {}) {
    Engine::FieldTable<T>::Instance().Read(&component, fields, references);
}

inline Engine::JsonValue RefTo(const Engine::Object& object) { return {{"ref", object.GetInstanceID()}}; }

}  // namespace Testing
