#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/VolumeComponent.h"

namespace Engine {

// A set of volume components, at most one of each type, that volumes blend into the stack.
// An asset: the engine owns it.
class VolumeProfile final : public Object {
    ENGINE_TYPE_NAME("Engine.VolumeProfile")
public:
    VolumeProfile() = default;

    // A profile owned by the running engine.
    static Ref<VolumeProfile> Create(std::string name = "");

    // Adds a default T; with overrides, every parameter's override flag is turned on.
    // Throws InvalidOperationException when the profile already has a T.
    template <class T>
    T& Add(bool overrides = false) {
        detail::EnsureVolumeComponentType<T>();
        if (Has<T>()) throw InvalidOperationException("The profile already has a component of this type.");
        auto component = std::make_unique<T>();
        T& ref = *component;
        if (overrides) {
            for (auto* p : ref.Parameters()) p->SetOverrideState(true);
        }
        _components.push_back(std::move(component));
        return ref;
    }

    // The profile's T, or nullptr; the pointer lives as long as the profile keeps the component.
    template <class T>
    T* Get() const {
        for (auto& c : _components) {
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    bool TryGet(T*& component) const {
        component = Get<T>();
        return component != nullptr;
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    void Remove() {
        std::erase_if(_components, [](const std::unique_ptr<VolumeComponent>& c) { return typeid(*c) == typeid(T); });
    }

    const std::vector<std::unique_ptr<VolumeComponent>>& Components() const noexcept { return _components; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> _components;
};

}  // namespace Engine
