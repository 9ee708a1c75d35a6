#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Serialization/FieldContext.h"

namespace Engine {
class GameObject;
class Transform;
struct TypeEntry;
}  // namespace Engine

namespace Engine::detail {

// The objects of a scene or object-template file:
//     {"objects": [
//        {"id": 1, "name": "Door", "parent": null, "active": true, "layer": 0, "tag": "Untagged",
//         "position": {"x": 0, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 90, "z": 0},
//         "scale": {"x": 1, "y": 1, "z": 1},
//         "components": [{"type": "Game.Door", "id": 10, "enabled": true, "fields": {...}}]},
//        {"id": 2, "name": "Handle", "parent": 1, ...}]}
// "id" (an integer, unique among the objects and components of the file) is required of
// objects and optional for components; everything else has the default shown (name
// "GameObject"). "parent" names another object's id; children follow the order of the list,
// and so do root objects. "rotation" is in Euler degrees; position, rotation and scale are
// local to the parent. "layer" is an index or a layer name of ProjectSettings. A component
// of type "Engine.Transform" is the object's own Transform (for its id); a registered
// Transform subtype replaces it. Fields refer to objects and components of the same file by
// {"ref": ID} and to assets by {"asset": "PATH"}.
class ObjectList {
public:
    // Reads and checks a document; FormatException, with origin in the message, when it is
    // malformed (an unknown component type, a duplicate id, a parent that does not exist or
    // a cycle of parents).
    static ObjectList Parse(const JsonValue& document, std::string origin);

    std::size_t ObjectCount() const noexcept { return _objects.size(); }
    std::size_t RootCount() const;

    // Makes the objects in the scene sceneHandle, the file's roots at the scene's root or
    // under parent (keeping their local placement), and gives them their components and
    // fields. Everything is built while inactive; only then do the roots take their own
    // active flags, so the objects wake (Awake, OnEnable) in hierarchy order when they are
    // active in the hierarchy. Returns the file's roots in order. On a failure nothing
    // built is left and the exception (FormatException with origin) propagates.
    std::vector<GameObject*> Build(int32_t sceneHandle, Transform* parent) const;

private:
    struct ComponentEntry {
        const TypeEntry* type = nullptr;
        std::optional<int64_t> id;
        bool enabled = true;
        JsonValue fields;
    };
    struct ObjectEntry {
        int64_t id = 0;
        std::string name = "GameObject";
        std::optional<std::size_t> parent;  // index in _objects
        bool active = true;
        int32_t layer = 0;
        std::string tag = "Untagged";
        Vector3 position{0.0f, 0.0f, 0.0f};
        Vector3 rotation{0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f, 1.0f, 1.0f};
        std::vector<ComponentEntry> components;
    };

    void BuildInto(int32_t sceneHandle, Transform* parent, std::vector<GameObject*>& made) const;

    std::string _origin;
    std::vector<ObjectEntry> _objects;
};

}  // namespace Engine::detail
