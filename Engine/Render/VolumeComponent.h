#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Render/VolumeParameter.h"

namespace Engine {

// A group of blended settings that volume profiles carry and the volume stack blends
// (see VolumeManager). A derived component lists its parameters once, in its constructor,
// with AddParameters; components of one type always list them in the same order, which is
// how a profile's parameters meet the stack's.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
    VolumeComponent(const VolumeComponent&) = delete;
    VolumeComponent& operator=(const VolumeComponent&) = delete;

    // A component switched off in its profile takes no part in blending.
    bool Active() const noexcept { return _active; }
    void SetActive(bool active) noexcept { _active = active; }

    const std::vector<VolumeParameter*>& Parameters() const noexcept { return _parameters; }

    // Whether the component's effect does anything with its current values.
    virtual bool IsActive() const { return true; }
    // Whether the effect can run on tiled hardware without a full-screen resolve.
    virtual bool IsTileCompatible() const { return false; }

    // Where the editor offers the component ("Custom/Sepia"); empty when it says nothing.
    const std::string& MenuPath() const noexcept { return _menuPath; }

protected:
    VolumeComponent() = default;
    void AddParameters(std::initializer_list<VolumeParameter*> parameters) {
        _parameters.reserve(_parameters.size() + parameters.size());
        for (auto* parameter : parameters) _parameters.push_back(parameter);
    }
    void SetMenuPath(std::string_view path) { _menuPath = std::string(path); }

private:
    bool _active = true;
    std::vector<VolumeParameter*> _parameters;
    std::string _menuPath;
};

namespace detail {
// Makes a default component of a registered type; the volume stack uses it.
using VolumeComponentFactory = std::function<std::unique_ptr<VolumeComponent>()>;
void RegisterVolumeComponentFactory(std::type_index type, VolumeComponentFactory factory);
const VolumeComponentFactory* FindVolumeComponentFactory(std::type_index type);

template <class T>
void EnsureVolumeComponentType() {
    static_assert(std::is_base_of_v<VolumeComponent, T>, "T must be a volume component");
    static const bool registered = [] {
        RegisterVolumeComponentFactory(std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
        return true;
    }();
    (void)registered;
}
}  // namespace detail

}  // namespace Engine
