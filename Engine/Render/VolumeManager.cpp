/*
 * Rebuilds the stack's blended settings from the volumes in the scene. Update resets the
 * per-runtime stack, sorts the volumes and blends each profile's components into the matching
 * entries; Entry makes a missing one through its registered factory.
 */
#include "Engine/Render/VolumeManager.h"

#include <algorithm>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Find.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Volume.h"

namespace Engine {

namespace {
class VolumeStackService final : public detail::RuntimeService {
public:
    VolumeStack stack;
};
}  // namespace

VolumeComponent& VolumeStack::Entry(std::type_index type) {
    auto it = _slots.find(type);
    if (it != _slots.end()) return *it->second.current;
    const auto* factory = detail::FindVolumeComponentFactory(type);
    if (!factory) throw InvalidOperationException("The volume component type is not registered.");
    // Two separate instances: defaults is kept as the source for Reset, while current takes the
    // blending.
    Slot slot{(*factory)(), (*factory)()};
    // The reference outlives the move below, because moving a unique_ptr leaves its object where
    // it is.
    auto& current = *slot.current;
    _slots.emplace(type, std::move(slot));
    return current;
}

void VolumeStack::Reset() {
    for (auto& [type, slot] : _slots) {
        const auto& from = slot.defaults->Parameters();
        const auto& to = slot.current->Parameters();
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i]->SetFrom(*from[i]);
    }
}

VolumeStack& VolumeManager::Stack() { return detail::Runtime::Current().Service<VolumeStackService>().stack; }

void VolumeManager::Update() {
    VolumeStack& stack = Stack();
    // Without this, each update would blend on top of the last one's result.
    stack.Reset();
    auto volumes = FindObjectsOfType<Volume>();
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Ref<Volume>& a, const Ref<Volume>& b) { return a->Priority() < b->Priority(); });
    for (auto& volume : volumes) {
        if (!volume->Enabled()) continue;
        const float weight = volume->Weight();
        auto* profile = volume->Profile().Get();
        if (weight <= 0.0f || !profile) continue;
        for (auto& component : profile->Components()) {
            if (!component->Active()) continue;
            const VolumeComponent& source = *component;
            // typeid of a polymorphic reference gives the derived type, so each component meets
            // the stack entry of its own class.
            VolumeComponent& target = stack.Entry(std::type_index(typeid(source)));
            const auto& from = source.Parameters();
            const auto& to = target.Parameters();
            for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
                if (!from[i]->OverrideState()) continue;
                // Later volumes blend from the result so far: a FloatParameter at 0 met by two
                // volumes of value 1 and weight 0.5 goes to 0.5, then 0.75.
                to[i]->Interp(*from[i], weight);
                to[i]->SetOverrideState(true);
            }
        }
    }
}

}  // namespace Engine
