/*
 * Fills a component's fields by name through its field table, without calling the component's own
 * methods. The plain setter wraps one value in a JSON object and has the table read it; the two
 * reference setters build index values and send the objects along with them. During the read, the
 * context turns an index back into the object at that place in the list.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Object.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Serialization/FieldTable.h"

namespace Testing {

// Sets designer fields of a component the way a scene file does, through its field table:
// references are given as objects and written as {"ref": n} to them.
class DesignerFields {
public:
    template <class T>
    static void Set(T& target, std::string_view name, const Engine::JsonValue& value,
                    std::vector<Engine::Object*> objects = {}) {
        Context context(std::move(objects));
        Engine::JsonValue fields = Engine::JsonValue::object();
        fields[std::string(name)] = value;
        Engine::FieldTable<T>::Instance().ReadObject(target, fields, context);
    }

    template <class T>
    static void SetRef(T& target, std::string_view name, Engine::Object& object) {
        Set(target, name, Engine::JsonValue{{"ref", 0}}, {&object});
    }

    template <class T>
    static void SetRefs(T& target, std::string_view name, std::vector<Engine::Object*> objects) {
        Engine::JsonValue list = Engine::JsonValue::array();
        // The index written here must match the object's place in the list, and the list is moved
        // away only after its size has been used.
        for (std::size_t i = 0; i < objects.size(); ++i) list.push_back(Engine::JsonValue{{"ref", i}});
        Set(target, name, list, std::move(objects));
    }

private:
    class Context final : public Engine::FieldReadContext {
    public:
        explicit Context(std::vector<Engine::Object*> objects) : _objects(std::move(objects)) {}
        Engine::Object* ResolveReference(int64_t id) const override {
            // Valid ids run from 0 to size - 1, so a single object answers to 0 alone. With no
            // objects given, a reference in the value throws. Testing for a negative id first
            // keeps the cast below from turning it into a huge index.
            if (id < 0 || id >= static_cast<int64_t>(_objects.size())) throw Engine::FormatException("unknown ref");
            return _objects[static_cast<std::size_t>(id)];
        }

    private:
        // Borrowed pointers: the context does not delete the objects it resolves.
        std::vector<Engine::Object*> _objects;
    };
};

}  // namespace Testing
