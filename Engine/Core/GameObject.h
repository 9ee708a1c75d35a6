#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Scene;

// A scene object: a name, a layer, a tag, an active flag, an ordered list of components
// whose first is always its Transform, and a place in one scene's hierarchy.
class GameObject final : public Object {
public:
    // Creates an active, empty object at the root of the active scene.
    static Ref<GameObject> Create(std::string name = "GameObject");

    ~GameObject() override;

    Ref<Transform> transform() const;
    Transform& GetTransform() const { return *_transform; }

    int32_t Layer() const noexcept { return _layer; }
    void SetLayer(int32_t layer) noexcept { _layer = layer; }
    const std::string& Tag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return _tag == tag; }

    // The object's own flag.
    bool ActiveSelf() const noexcept { return _activeSelf; }
    // Own flag and every parent's.
    bool ActiveInHierarchy() const noexcept { return _activeInHierarchy; }
    // Changing it wakes, enables or disables the components of the sub-tree, in hierarchy order.
    void SetActive(bool active);

    // Whether DontDestroyOnLoad marked this object (or its root).
    bool SurvivesSceneLoads() const;

    Scene GetScene() const;

    // Adds a component; its Awake (and OnEnable) run inside the call when the object is active.
    // Adding a Transform subtype replaces the object's Transform, keeping its hierarchy and placement.
    template <class T>
    Ref<T> AddComponent();
    // Adds a component by its registered full type name; none when the name is unknown.
    Ref<Component> AddComponent(std::string_view typeName);

    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T> bool TryGetComponent(Ref<T>& result) const {
        result = GetComponent<T>();
        return static_cast<bool>(result);
    }

    // Components in order (the Transform first); the pointers live for the length of a call.
    std::size_t ComponentCount() const noexcept { return _components.size(); }
    Component* ComponentAt(std::size_t index) const { return _components.at(index).get(); }
    // Script components (Behaviour subclasses that are not built-in).
    std::size_t ScriptComponentCount() const;

    // Used by the engine's loaders and the component registry; attaches an already made component.
    Component* AttachComponent(std::unique_ptr<Component> component);

private:
    friend class detail::Runtime;
    friend class Transform;
    explicit GameObject(std::string name);

    template <class T>
    static void Collect(const GameObject& object, bool includeInactive, std::vector<Ref<T>>& out, bool firstOnly);

    Component* ReplaceTransform(std::unique_ptr<Transform> replacement);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    int32_t _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _surviveSceneLoads = false;
    int32_t _sceneHandle = 0;
};

// Marks the object's root to survive single-mode scene loads.
void DontDestroyOnLoad(const Ref<GameObject>& object);

// Defers destruction of a scene object (with its sub-tree) or of a component to the end of
// the frame. Until then the object still counts as alive. Destroying none does nothing.
void Destroy(const Ref<Object>& object);
// Destroys at once; for the engine and tests.
void DestroyImmediate(const Ref<Object>& object);

template <class T>
Ref<T> GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "T must be a component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if constexpr (std::is_same_v<T, Transform>) return Ref<T>(_transform);
        else return Ref<T>(static_cast<T*>(ReplaceTransform(std::make_unique<T>())));
    } else {
        auto component = std::make_unique<T>();
        component->Component::template NoteEmptyCallbacks<T>();
        return Ref<T>(static_cast<T*>(AttachComponent(std::move(component))));
    }
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (auto& c : _components) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* p = dynamic_cast<T*>(c.get())) return Ref<T>(p);
        } else {
            if (auto* p = dynamic_cast<T*>(c.get())) return Ref<T>(p);
        }
    }
    return Ref<T>();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (auto& c : _components) {
        if (auto* p = dynamic_cast<T*>(c.get())) out.emplace_back(p);
    }
    return out;
}

template <class T>
void GameObject::Collect(const GameObject& object, bool includeInactive, std::vector<Ref<T>>& out, bool firstOnly) {
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    for (auto& c : object._components) {
        if (auto* p = dynamic_cast<T*>(c.get())) {
            out.emplace_back(p);
            if (firstOnly) return;
        }
    }
    const Transform& t = *object._transform;
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        Collect<T>(t.ChildAt(i).Owner(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    Collect<T>(*this, includeInactive, out, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    Collect<T>(*this, includeInactive, out, false);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->ParentPointer()) {
        const GameObject& o = t->Owner();
        if (!includeInactive && !o.ActiveInHierarchy()) continue;
        if (auto r = o.GetComponent<T>()) return r;
    }
    return Ref<T>();
}

template <class T> Ref<T> Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> std::vector<Ref<T>> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T> Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
