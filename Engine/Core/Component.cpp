/*
 * Forwards a component's name, tag and transform to its owning object and reports enabled changes
 * to the runtime. Apart from Owner, these calls accept a component with no object.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

Ref<GameObject> Component::gameObject() const { return Ref<GameObject>(_gameObject); }
Ref<Transform> Component::transform() const { return _gameObject ? _gameObject->transform() : Ref<Transform>(); }

const std::string& Component::Name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    return _gameObject ? _gameObject->Name() : empty;
}

void Component::SetName(std::string name) {
    if (_gameObject) _gameObject->SetName(std::move(name));
}

bool Component::CompareTag(std::string_view tag) const { return _gameObject && _gameObject->CompareTag(tag); }

void Component::SetEnabledFlag(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored first; without a runtime or an object the change is only recorded.
    if (auto* runtime = detail::Runtime::TryCurrent(); runtime && _gameObject) runtime->RefreshEnabledState(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    // The object test must come before Owner(), which dereferences the pointer unchecked.
    return EnabledFlag() && gameObject() && Owner().ActiveInHierarchy();
}

}  // namespace Engine
