#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class GameObject;

// A handle to a scene of the running engine. The default value is the invalid scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(int32_t handle) : _handle(handle) {}

    int32_t Handle() const noexcept { return _handle; }
    // Refers to a scene that exists (loading, loaded or the survive-loads scene).
    bool IsValid() const;
    bool IsLoaded() const;
    std::string Name() const;
    std::string Path() const;
    int32_t RootCount() const;
    // Root objects in sibling order.
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) noexcept { return a._handle == b._handle; }

private:
    int32_t _handle = 0;
};

}  // namespace Engine
