#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Engine {

namespace detail {
template <class T>
bool RegisterType();
}  // namespace detail

class GameObject;
class Transform;

// Declares a component's or record's full type name; put it first in the class body.
// Registration (Engine/Serialization/Registration.h) makes the name known to loaders.
#define ENGINE_TYPE_NAME(FullName)                                                       \
public:                                                                                  \
    static constexpr std::string_view TypeFullName = FullName;                           \
    std::string_view GetTypeName() const override { return TypeFullName; }               \
                                                                                         \
private:

// A part of a scene object. Every component gets the lifecycle callbacks below; the
// engine calls them on the main thread, never on an inactive object:
//   Awake      once, when the component is added to an active object (inside AddComponent
//              or Instantiate), or when its object first becomes active;
//   OnEnable   after Awake and whenever the component becomes enabled and active;
//   Start      once, before the component's first Update;
//   Update     every frame, by ExecutionOrder (lower first) then creation order;
//   LateUpdate every frame after every Update, in the same order;
//   OnDisable  when it stops being enabled and active, and before OnDestroy;
//   OnDestroy  when it is destroyed, if Awake ran.
// A callback that throws is reported on the exception channel and the frame goes on.
class Component : public Object {
public:
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The owning object for the length of a call; never store it.
    GameObject& Owner() const { return *_gameObject; }

    // A component shares its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    // Script components are the system's own behaviours; built-in ones are the engine's.
    virtual bool IsScript() const { return false; }
    // Position in the per-frame order; read once, when the component is added.
    virtual int32_t ExecutionOrder() const { return 0; }

    bool CompareTag(std::string_view tag) const;

    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    // Whether T keeps the empty Update or LateUpdate of Component (no class on the way
    // overrides it); false when that cannot be told (an override that is not public).
    template <class T>
    static constexpr bool KeepsEmptyUpdate() {
        if constexpr (requires { &T::Update; }) {
            return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        } else {
            return false;
        }
    }
    template <class T>
    static constexpr bool KeepsEmptyLateUpdate() {
        if constexpr (requires { &T::LateUpdate; }) {
            return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        } else {
            return false;
        }
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // The component's own enabled flag (always true for components that cannot be disabled).
    bool EnabledFlag() const noexcept { return _enabled; }
    void SetEnabledFlag(bool enabled);

private:
    friend class GameObject;
    friend class detail::Runtime;
    template <class T>
    friend bool detail::RegisterType();

    // The frame state, in Object::_componentState: exactly kRunnable when Update may run.
    static constexpr uint8_t kStarted = 1;       // Start has run
    static constexpr uint8_t kEnabledState = 2;  // OnEnable called and OnDisable not yet
    static constexpr uint8_t kRunnable = kStarted | kEnabledState;
    bool Started() const noexcept { return _componentState & kStarted; }
    bool EnabledState() const noexcept { return _componentState & kEnabledState; }
    bool Runnable() const noexcept { return _componentState == kRunnable; }
    void MarkStarted() noexcept { _componentState |= kStarted; }
    void SetEnabledState(bool on) noexcept {
        _componentState = on ? (_componentState | kEnabledState) : (_componentState & ~kEnabledState);
    }

    // Notes which per-frame callbacks T keeps empty, so that the frame skips them.
    template <class T>
    void NoteEmptyCallbacks() noexcept {
        _emptyUpdate = KeepsEmptyUpdate<T>();
        _emptyLateUpdate = KeepsEmptyLateUpdate<T>();
    }

    GameObject* _gameObject = nullptr;
    int32_t _executionOrder = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _emptyUpdate = false;      // known to keep the empty Update: the frame skips it
    bool _emptyLateUpdate = false;  // known to keep the empty LateUpdate: the frame skips it
};

// A component that can be enabled and disabled.
class Behaviour : public Component {
public:
    bool Enabled() const noexcept { return EnabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsScript() const override { return true; }

protected:
    Behaviour() = default;
};

// Base of the engine's own enable-able components (camera, image, audio source...).
class BuiltinBehaviour : public Behaviour {
public:
    bool IsScript() const override { return false; }

protected:
    BuiltinBehaviour() = default;
};

}  // namespace Engine
