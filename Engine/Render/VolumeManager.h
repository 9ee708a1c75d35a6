#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Render/VolumeComponent.h"

namespace Engine {

// The blended values of every volume component type: one component of each type that
// has been asked for or met in a profile. A component asked for before any blend holds its
// defaults.
class VolumeStack {
public:
    // The stack's T (made with its defaults on first request). The pointer lives as long as
    // the running engine.
    template <class T>
    T* GetComponent() {
        detail::EnsureVolumeComponentType<T>();
        return static_cast<T*>(&Entry(std::type_index(typeid(T))));
    }

    // Puts every component back to its defaults.
    void Reset();
    // The stack's component of a registered type (made on first request).
    VolumeComponent& Entry(std::type_index type);

private:
    struct Slot {
        std::unique_ptr<VolumeComponent> defaults;
        std::unique_ptr<VolumeComponent> current;
    };
    std::unordered_map<std::type_index, Slot> _slots;
};

// Blends the volumes of the running engine into its stack.
//
// Update resets the stack to the defaults, then walks the enabled volumes of active objects
// in ascending priority (equal priorities in scene order), skipping those with weight 0 or
// without a profile. For every active component of a volume's profile and every parameter
// with its override flag on, the stack's parameter moves towards the profile's by the
// volume's weight (Interp) and takes the override flag. The renderer updates the stack
// before it draws each camera.
class VolumeManager {
public:
    static VolumeStack& Stack();
    static void Update();
};

}  // namespace Engine
