/*
 * Implements scene objects, which own their components, and the free functions that destroy them
 * or carry them across scene loads. A new object starts with a plain Transform in slot 0; later
 * components go through AttachComponent, which hands them to the running detail::Runtime for
 * registration and waking. ReplaceTransform is the one path that swaps slot 0. Activity, scene
 * moves and destruction are passed on to the Runtime, so most calls here need one to be running.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    // The Transform bypasses AttachComponent, so it is never registered for updates. Marking it
    // awoken keeps ActivateComponent from calling its Awake.
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    transform->_awoken = true;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go before the object itself, last added first.
    while (!_components.empty()) _components.pop_back();
}

Ref<GameObject> GameObject::Create(std::string name) {
    return Ref<GameObject>(detail::Runtime::Current().CreateGameObject(std::move(name)));
}

Ref<Transform> GameObject::transform() const { return Ref<Transform>(_transform); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    detail::Runtime::Current().RefreshHierarchy(*this);
}

bool GameObject::SurvivesSceneLoads() const {
    // Gives false instead of throwing when no engine is running.
    auto* runtime = detail::Runtime::TryCurrent();
    if (!runtime) return false;
    auto* scene = runtime->FindScene(_sceneHandle);
    return scene && scene->survivesLoads;
}

Scene GameObject::GetScene() const { return Scene(_sceneHandle); }

Ref<Component> GameObject::AddComponent(std::string_view typeName) {
    auto* entry = TypeRegistry::Find(typeName);
    if (!entry || !entry->create) return Ref<Component>();
    auto object = entry->create();
    auto* component = dynamic_cast<Component*>(object.get());
    if (!component) return Ref<Component>();
    // Ownership is let go only after the cast succeeded; an object that is not a component is
    // still freed by the unique_ptr on the return above.
    object.release();
    if (auto* transform = dynamic_cast<Transform*>(component)) {
        return Ref<Component>(ReplaceTransform(std::unique_ptr<Transform>(transform)));
    }
    return Ref<Component>(AttachComponent(std::unique_ptr<Component>(component)));
}

std::size_t GameObject::ScriptComponentCount() const {
    std::size_t count = 0;
    for (auto& c : _components) {
        if (c->IsScript()) ++count;
    }
    return count;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // Registration comes before activation, so the component is already in the Runtime's lists, or
    // pending for them, when its Awake runs.
    auto& runtime = detail::Runtime::Current();
    runtime.RegisterComponent(raw);
    if (_activeInHierarchy) runtime.ActivateComponent(raw);
    return raw;
}

Component* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* previous = _transform;
    replacement->_gameObject = this;
    replacement->_awoken = true;
    // Must run before slot 0 is overwritten, because that assignment frees the previous Transform.
    replacement->TakeOver(*previous);
    _transform = replacement.get();
    _components[0] = std::move(replacement);
    return _transform;
}

void DontDestroyOnLoad(const Ref<GameObject>& object) {
    GameObject* go = object.Get();
    if (!go) return;
    auto& runtime = detail::Runtime::Current();
    // Only roots are listed in a scene, so the whole tree moves even when a nested object is
    // passed.
    GameObject& rootObject = go->transform()->Root()->Owner();
    runtime.MoveRootToScene(rootObject, runtime.SurviveLoadsScene().handle);
}

void Destroy(const Ref<Object>& object) {
    if (Object* o = object.Get()) detail::Runtime::Current().RequestDestroy(o);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (Object* o = object.Get()) detail::Runtime::Current().DestroyNow(o);
}

}  // namespace Engine
