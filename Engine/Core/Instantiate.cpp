/*
 * Copies a sub-tree in stages: list the originals, check that every component type can be made,
 * build inactive copies, place the root, then wake the result. The copies map in CloneContext ties
 * each original object and component to its copy; parenting, field copying and the lookup of the
 * wanted component all read it. Both entry points go through MakeClone and differ only in what
 * they take from the Clone. The order matters because callbacks must not run until fields,
 * references and placement are complete.
 */
#include "Engine/Core/Instantiate.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

namespace {
// Sends references to originals of the copied sub-tree to their copies.
class CloneContext final : public FieldCopyContext {
public:
    // An object that is not in the map lies outside the copied sub-tree, so the reference keeps
    // pointing at the original.
    Object* Remap(Object* original) const override {
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
    std::unordered_map<Object*, Object*> copies;
};

// Uses an explicit stack, so depth is not limited by the call stack. Children are pushed last to
// first, so the first is popped next: a root with children A and B gives root, A, everything under
// A, then B.
void CollectPreOrder(GameObject& root, std::vector<GameObject*>& out) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        out.push_back(object);
        Transform& transform = object->GetTransform();
        for (std::size_t i = transform.ChildCount(); i > 0; --i) stack.push_back(&transform.ChildAt(i - 1).Owner());
    }
}

// Compares the exact type; a Transform subtype gives false and goes through the registry like
// other components.
bool IsPlainTransform(const Component& component) { return typeid(component) == typeid(Transform); }

// The registered entry that makes exactly this component's type.
const TypeEntry* EntryOf(const Component& component) {
    const TypeEntry* entry = TypeRegistry::Find(component.GetTypeName());
    // The type comparison rejects an entry that was found by name but makes another type, whose
    // copy would not match the source.
    if (!entry || !entry->create || entry->type != std::type_index(typeid(component))) {
        throw NotSupportedException("The component type " + std::string(component.GetTypeName()) +
                                    " is not registered, so it cannot be copied.");
    }
    return entry;
}

// Carries the inputs and results of one copy between MakeClone and its two callers.
struct Clone {
    Ref<GameObject> root;
    Component* wanted = nullptr;   // an original component whose copy is asked for
    Ref<Component> wantedCopy;     // taken before the copy wakes, which may destroy it
    CloneContext context;
};

void BuildCopies(const std::vector<GameObject*>& originals, Clone& clone, std::vector<Ref<GameObject>>& made) {
    auto& runtime = detail::Runtime::Current();
    auto& copies = clone.context.copies;
    std::vector<std::pair<Component*, const TypeEntry*>> withFields;

    for (std::size_t n = 0; n < originals.size(); ++n) {
        GameObject* original = originals[n];
        GameObject* copy = runtime.CreateGameObject(n == 0 ? original->Name() + "(Clone)" : original->Name());
        // Done before components are added, so that AttachComponent does not wake them while their
        // fields still hold defaults.
        copy->SetActive(false);
        made.emplace_back(copy);
        copies[original] = copy;
        if (n > 0) {
            // Originals come in pre-order, so the parent's copy exists; placing the copy while it is the
            // newest object keeps deep copies linear.
            Transform& source = original->GetTransform();
            auto* parentCopy = static_cast<GameObject*>(copies.at(&source.ParentPointer()->Owner()));
            copy->GetTransform().SetParent(Ref<Transform>(&parentCopy->GetTransform()), false);
        }
        for (std::size_t i = 0; i < original->ComponentCount(); ++i) {
            Component* source = original->ComponentAt(i);
            Component* target = nullptr;
            if (i == 0 && IsPlainTransform(*source)) {
                target = &copy->GetTransform();
            } else {
                // For a Transform subtype at index 0, AddComponent replaces the copy's Transform
                // and keeps the parent link made above.
                const TypeEntry* entry = EntryOf(*source);
                target = copy->AddComponent(entry->name).Get();
                if (!target) throw NotSupportedException("The type " + entry->name + " is not a component.");
                if (entry->fields) withFields.emplace_back(source, entry);
            }
            // Set while the copy is inactive, so a disabled behaviour gets no OnEnable when the
            // copy wakes.
            if (auto* behaviour = dynamic_cast<Behaviour*>(source)) {
                if (auto* targetBehaviour = dynamic_cast<Behaviour*>(target)) targetBehaviour->SetEnabled(behaviour->Enabled());
            }
            copies[source] = target;
        }
        copy->SetLayer(original->Layer());
        copy->SetTag(original->Tag());
        // The root's placement depends on the requested parent and is left to Place.
        if (n > 0) {
            Transform& source = original->GetTransform();
            Transform& target = copy->GetTransform();
            target.SetLocalPosition(source.LocalPosition());
            target.SetLocalRotation(source.LocalRotation());
            target.SetLocalScale(source.LocalScale());
        }
    }
    // Fields are copied only after every object and component has its copy. A field on the first
    // object may refer to a component on the last, and Remap would otherwise leave it pointing at
    // the original.
    for (auto& [source, entry] : withFields) {
        entry->fields->CopyObject(*static_cast<Component*>(copies.at(source)), *source, clone.context);
    }
}

void Place(Transform& source, Transform& target, const Ref<Transform>& parent, bool worldPositionStays) {
    if (worldPositionStays) {
        // The target has no parent yet, so world values written as local ones are its world
        // placement; SetParent then keeps that placement under the new parent.
        target.SetLocalPosition(source.Position());
        target.SetLocalRotation(source.Rotation());
        target.SetLocalScale(source.LossyScale());
        if (parent) target.SetParent(parent, true);
    } else {
        target.SetLocalPosition(source.LocalPosition());
        target.SetLocalRotation(source.LocalRotation());
        target.SetLocalScale(source.LocalScale());
        if (parent) target.SetParent(parent, false);
    }
}

void MakeClone(GameObject& original, const Ref<Transform>& parent, bool worldPositionStays, Clone& clone) {
    std::vector<GameObject*> originals;
    CollectPreOrder(original, originals);
    // A dry run of the lookups: an unregistered type throws here, before the first copy exists.
    for (GameObject* object : originals) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* component = object->ComponentAt(i);
            if (!(i == 0 && IsPlainTransform(*component))) EntryOf(*component);
        }
    }
    std::vector<Ref<GameObject>> made;
    try {
        BuildCopies(originals, clone, made);
        Place(original.GetTransform(), made.front()->GetTransform(), parent, worldPositionStays);
    } catch (...) {
        // Nothing has woken yet, so this runs no callbacks.
        auto& runtime = detail::Runtime::Current();
        // The root comes first and takes the children already linked to it along; their handles
        // then test false and are skipped.
        for (auto& object : made) {
            if (object) runtime.DestroyNow(object.Get());
        }
        throw;
    }
    if (clone.wanted) clone.wantedCopy = Ref<Component>(static_cast<Component*>(clone.context.copies.at(clone.wanted)));
    // Children take their flags under the still inactive root; the root's flag wakes the copy.
    for (std::size_t n = 1; n < originals.size(); ++n) made[n]->SetActive(originals[n]->ActiveSelf());
    clone.root = made.front();
    clone.root->SetActive(original.ActiveSelf());
}
}  // namespace

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent, bool worldPositionStays) {
    GameObject* source = original.Get();
    if (!source) throw ArgumentException("The object to instantiate is none or destroyed.");
    Clone clone;
    MakeClone(*source, parent, worldPositionStays, clone);
    return clone.root;
}

Ref<Component> detail::InstantiateComponent(Component& original, const Ref<Transform>& parent,
                                            bool worldPositionStays) {
    Clone clone;
    clone.wanted = &original;
    MakeClone(original.Owner(), parent, worldPositionStays, clone);
    return clone.wantedCopy;
}

}  // namespace Engine
