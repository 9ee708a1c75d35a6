/*
 * Turns a JSON list of objects into live game objects in two stages. Parse checks the document and
 * resolves parents to indices without creating anything; Build then makes the objects, and may run
 * again on the same list because it only reads it. The index of an entry ties the stages together:
 * made[i] is the object for _objects[i]. Inside Build, BuildInto does the work that can fail while
 * the objects are inactive, and the active flags are applied only after it has succeeded. Errors
 * gain context as they travel outward: member, then object, then origin.
 */
#include "Engine/Scene/ObjectList.h"

#include <unordered_map>
#include <unordered_set>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::detail {

namespace {
constexpr std::string_view TransformTypeName = "Engine.Transform";

// Resolves {"ref": ID} among the objects and components just made.
class ListReadContext final : public FieldReadContext {
public:
    // Keeps a reference to the map, so the map must outlive the context.
    explicit ListReadContext(const std::unordered_map<int64_t, Object*>& ids) : _ids(ids) {}
    // An unknown id is an error rather than a null result, so a mistyped reference stops the
    // build.
    Object* ResolveReference(int64_t id) const override {
        auto it = _ids.find(id);
        if (it == _ids.end()) throw FormatException("no object or component has the id " + std::to_string(id));
        return it->second;
    }

private:
    const std::unordered_map<int64_t, Object*>& _ids;
};

// An absent member leaves target untouched, which is how the defaults of ObjectEntry and
// ComponentEntry survive. The default context is enough here because these members hold plain
// values; component fields go through ListReadContext.
template <class M>
void ReadMember(const JsonValue& object, const char* name, M& target) {
    auto it = object.find(name);
    if (it == object.end()) return;
    try {
        FieldCodec<M>::Read(target, *it, FieldReadContext());
    } catch (const FormatException& e) {
        throw FormatException(std::string(name) + ": " + e.Message());
    }
}

// A string is looked up as a layer name even when it looks like a number: "5" means a layer named
// 5, while 5 means the index. Both forms put "layer: " before their errors themselves, since Parse
// calls this without ReadMember.
int32_t ReadLayer(const JsonValue& value) {
    if (value.is_string()) {
        int32_t layer = ProjectSettings::Current().LayerIndex(value.get_ref<const std::string&>());
        if (layer < 0) throw FormatException("layer: no layer is named '" + value.get<std::string>() + "'");
        return layer;
    }
    int32_t layer = 0;
    try {
        FieldCodec<int32_t>::Read(layer, value, FieldReadContext());
    } catch (const FormatException& e) {
        throw FormatException("layer: " + e.Message());
    }
    if (layer < 0 || layer >= ProjectSettings::LayerCount) {
        throw FormatException("layer: " + std::to_string(layer) + " is not a layer from 0 to 31");
    }
    return layer;
}
}  // namespace

ObjectList ObjectList::Parse(const JsonValue& document, std::string origin) {
    ObjectList list;
    list._origin = std::move(origin);
    std::unordered_map<int64_t, std::size_t> objectIndex;
    // One set covers objects and components because BuildInto puts both in a single map, where a
    // second emplace with the same id would be ignored.
    std::unordered_set<int64_t> ids;
    // Parallel to list._objects. The raw ids wait here until all objects are read, so a child may
    // stand before its parent in the list.
    std::vector<std::optional<int64_t>> parentIds;
    try {
        if (!document.is_object()) ThrowWrongJsonType("an object", document);
        auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array()) {
            throw FormatException("expected an \"objects\" array");
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            const JsonValue& item = (*objects)[i];
            ObjectEntry entry;
            try {
                if (!item.is_object()) ThrowWrongJsonType("an object", item);
                auto id = item.find("id");
                if (id == item.end()) throw FormatException("an object needs an \"id\"");
                entry.id = ReadInteger<int64_t>(*id);
                if (!ids.insert(entry.id).second) throw FormatException("the id " + std::to_string(entry.id) + " is used twice");
                ReadMember(item, "name", entry.name);
                std::optional<int64_t> parentId;
                ReadMember(item, "parent", parentId);
                ReadMember(item, "active", entry.active);
                if (auto layer = item.find("layer"); layer != item.end()) entry.layer = ReadLayer(*layer);
                ReadMember(item, "tag", entry.tag);
                ReadMember(item, "position", entry.position);
                ReadMember(item, "rotation", entry.rotation);
                ReadMember(item, "scale", entry.scale);
                if (auto components = item.find("components"); components != item.end()) {
                    if (!components->is_array()) ThrowWrongJsonType("a \"components\" array", *components);
                    for (const JsonValue& c : *components) {
                        ComponentEntry component;
                        if (!c.is_object()) ThrowWrongJsonType("a component object", c);
                        std::string type;
                        ReadMember(c, "type", type);
                        // A type that is registered but has no create function is refused along
                        // with an unknown one, before any object exists.
                        component.type = TypeRegistry::Find(type);
                        if (!component.type || !component.type->create) {
                            throw FormatException("the component type '" + type + "' is not registered");
                        }
                        if (auto cid = c.find("id"); cid != c.end()) {
                            component.id = ReadInteger<int64_t>(*cid);
                            if (!ids.insert(*component.id).second) {
                                throw FormatException("the id " + std::to_string(*component.id) + " is used twice");
                            }
                        }
                        ReadMember(c, "enabled", component.enabled);
                        if (auto fields = c.find("fields"); fields != c.end()) {
                            if (!fields->is_object()) ThrowWrongJsonType("a \"fields\" object", *fields);
                            // Copied unread, since references inside it can be resolved only once
                            // the objects exist. Having passed the check above it is a JSON
                            // object, so a null value later means the member was absent.
                            component.fields = *fields;
                        }
                        entry.components.push_back(std::move(component));
                    }
                }
                parentIds.push_back(parentId);
            } catch (const FormatException& e) {
                // Uses the position in the list, from 0, because the failure may be in the id
                // itself. The parent checks further down use the id instead.
                throw FormatException("object " + std::to_string(i) + ": " + e.Message());
            }
            objectIndex.emplace(entry.id, list._objects.size());
            list._objects.push_back(std::move(entry));
        }
        for (std::size_t i = 0; i < list._objects.size(); ++i) {
            if (!parentIds[i]) continue;
            // Only object ids are in this map, so a parent that names a component's id is rejected
            // too.
            auto it = objectIndex.find(*parentIds[i]);
            if (it == objectIndex.end()) {
                throw FormatException("object " + std::to_string(list._objects[i].id) + ": its parent " +
                                      std::to_string(*parentIds[i]) + " is not an object of the file");
            }
            list._objects[i].parent = it->second;
        }
        // Each chain of parents is walked once: a walk stops at an object already known to reach a root.
        enum : uint8_t { Unvisited, OnWalk, ReachesRoot };
        // OnWalk marks the objects of the current walk only. With parents 0->1 and 1->0, the walk
        // from 0 marks both and comes back to 0, still OnWalk: a cycle. With 1->0 and 0 a root,
        // the walk from 1 stops at 0, already ReachesRoot.
        std::vector<uint8_t> state(list._objects.size(), Unvisited);
        for (std::size_t i = 0; i < list._objects.size(); ++i) {
            std::optional<std::size_t> p = i;
            while (p && state[*p] == Unvisited) {
                state[*p] = OnWalk;
                p = list._objects[*p].parent;
            }
            if (p && state[*p] == OnWalk) {
                throw FormatException("object " + std::to_string(list._objects[i].id) + " is its own ancestor");
            }
            // Clears the marks of this walk. Left as OnWalk, they would make a later walk that
            // joins this chain look like a cycle.
            for (std::optional<std::size_t> q = i; q && state[*q] == OnWalk; q = list._objects[*q].parent) {
                state[*q] = ReachesRoot;
            }
        }
    } catch (const FormatException& e) {
        throw FormatException(list._origin + ": " + e.Message());
    }
    return list;
}

std::size_t ObjectList::RootCount() const {
    std::size_t count = 0;
    for (auto& o : _objects) {
        // Tests whether a parent is present, not its value: index 0 is a valid parent.
        if (!o.parent) ++count;
    }
    return count;
}

std::vector<GameObject*> ObjectList::Build(int32_t sceneHandle, Transform* parent) const {
    // Filled by reference, so that after an exception it still holds the objects made so far; it
    // may then be shorter than _objects.
    std::vector<GameObject*> made;
    try {
        BuildInto(sceneHandle, parent, made);
    } catch (...) {
        // Nothing has woken yet, so this runs no callbacks.
        auto& runtime = Runtime::Current();
        // Handles rather than raw pointers, because destroying a root can take its children along
        // and their handles must then test as empty.
        std::vector<Ref<GameObject>> alive(made.begin(), made.end());
        for (std::size_t i = 0; i < alive.size(); ++i) {
            if (alive[i] && !_objects[i].parent) runtime.DestroyNow(alive[i].Get());
        }
        // Catches what the roots did not take along, such as children whose failure came before
        // the hierarchy was linked.
        for (auto& object : alive) {
            if (object) runtime.DestroyNow(object.Get());
        }
        throw;
    }
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (!_objects[i].parent) roots.push_back(made[i]);
    }
    // Children take their flags first, under their still inactive roots; then the roots.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        // Runs no callbacks, as the root above is still inactive. Were roots first, a child meant
        // to be inactive would still be in its building state and one meant to be active would
        // wake separately from its root.
        if (_objects[i].parent) made[i]->SetActive(_objects[i].active);
    }
    // Waking one root runs game code that may destroy a later one, so each handle is tested just
    // before use.
    std::vector<Ref<GameObject>> rootRefs(roots.begin(), roots.end());
    // r counts roots while i counts objects. For root, child, root, r is 0 at i = 0 and 1 at i =
    // 2.
    for (std::size_t i = 0, r = 0; i < _objects.size(); ++i) {
        if (_objects[i].parent) continue;
        if (auto& root = rootRefs[r++]) root->SetActive(_objects[i].active);
    }
    return roots;
}

void ObjectList::BuildInto(int32_t sceneHandle, Transform* parent, std::vector<GameObject*>& made) const {
    auto& runtime = Runtime::Current();
    std::unordered_map<int64_t, Object*> ids;
    struct Pending {
        Component* component;
        const ComponentEntry* entry;
        int64_t objectId;
    };
    std::vector<Pending> withFields;

    // All objects exist before any component is added. Each is switched off at once, so that
    // adding components does not wake them, and is recorded in made for the clean-up in Build.
    for (auto& entry : _objects) {
        GameObject* object = runtime.CreateGameObject(entry.name, sceneHandle);
        object->SetActive(false);
        made.push_back(object);
        ids.emplace(entry.id, object);
    }
    try {
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            const ObjectEntry& entry = _objects[i];
            GameObject* object = made[i];
            try {
                for (auto& c : entry.components) {
                    Component* component = nullptr;
                    // The object already has its Transform, so the entry stands for that one. Only
                    // the exact name matches; a subtype goes through AddComponent.
                    if (c.type->name == TransformTypeName) {
                        component = &object->GetTransform();
                    } else {
                        component = object->AddComponent(c.type->name).Get();
                        if (!component) throw FormatException("the type '" + c.type->name + "' is not a component");
                    }
                    // Only a Behaviour has an enabled flag; for other components a false value has
                    // no effect. It is set before the object wakes.
                    if (!c.enabled) {
                        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(false);
                    }
                    if (c.id) ids.emplace(*c.id, component);
                    // Reading is put off because a field may refer to an object or component later
                    // in the list. The entry pointer stays valid since _objects does not change
                    // during the build.
                    if (!c.fields.is_null()) withFields.push_back({component, &c, entry.id});
                }
                object->SetLayer(entry.layer);
                object->SetTag(entry.tag);
            } catch (const FormatException& e) {
                throw FormatException("object " + std::to_string(entry.id) + ": " + e.Message());
            }
        }
        // Child first, then parent, in list order, which gives siblings their order.
        std::vector<std::pair<GameObject*, GameObject*>> links;
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            if (_objects[i].parent) links.emplace_back(made[i], made[*_objects[i].parent]);
        }
        runtime.LinkBuiltHierarchy(links);
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            // Fetched after the components were added, so that a Transform subtype from the file
            // is the one placed.
            Transform& transform = made[i]->GetTransform();
            if (!_objects[i].parent && parent) transform.SetParent(Ref<Transform>(parent), false);
            // Set after the parent, because the three values are relative to it.
            transform.SetLocalPosition(_objects[i].position);
            transform.SetLocalEulerAngles(_objects[i].rotation);
            transform.SetLocalScale(_objects[i].scale);
        }
        ListReadContext context(ids);
        // Runs last: every id is in the map and the hierarchy and placement are in place.
        for (auto& [component, entry, objectId] : withFields) {
            // A type without a field table has its fields skipped without an error.
            if (!entry->type->fields) continue;
            try {
                entry->type->fields->ReadObject(*component, entry->fields, context);
            } catch (const FormatException& e) {
                throw FormatException("object " + std::to_string(objectId) + ", " + entry->type->name + "." +
                                      e.Message());
            }
        }
    } catch (const FormatException& e) {
        throw FormatException(_origin + ": " + e.Message());
    }
}

}  // namespace Engine::detail
