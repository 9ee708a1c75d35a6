/*
 * Keeps a process-wide table from a component's type to the factory that makes a default one,
 * which the volume stack consults when it needs a new entry.
 */
#include "Engine/Render/VolumeComponent.h"

#include <unordered_map>

namespace Engine::detail {

namespace {
std::unordered_map<std::type_index, VolumeComponentFactory>& Factories() {
    static std::unordered_map<std::type_index, VolumeComponentFactory> factories;
    return factories;
}
}  // namespace

void RegisterVolumeComponentFactory(std::type_index type, VolumeComponentFactory factory) {
    // Registering a type again replaces its factory.
    Factories()[type] = std::move(factory);
}

const VolumeComponentFactory* FindVolumeComponentFactory(std::type_index type) {
    auto& factories = Factories();
    auto it = factories.find(type);
    return it == factories.end() ? nullptr : &it->second;
}

}  // namespace Engine::detail
