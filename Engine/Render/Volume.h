#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/VolumeProfile.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// A global volume: while enabled on an active object, its profile is blended into the
// volume stack by its weight, in ascending priority (see VolumeManager).
class Volume final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.Volume")
public:
    Volume() = default;

    static void DescribeFields(FieldTable<Volume>& t) {
        t.Field("_weight", &Volume::_weight);
        t.Field("_priority", &Volume::_priority);
        t.Field("_profile", &Volume::_profile);
    }

    // 0..1 (clamped on set); 1 by default.
    float Weight() const noexcept { return _weight; }
    void SetWeight(float weight);
    // Volumes of higher priority are blended later, so they win; 0 by default.
    float Priority() const noexcept { return _priority; }
    void SetPriority(float priority) noexcept { _priority = priority; }
    // Every volume here acts on the whole scene.
    bool IsGlobal() const noexcept { return true; }

    // The profile this volume blends; shared with whatever else holds it.
    Ref<VolumeProfile> Profile() const { return _profile; }
    void SetProfile(Ref<VolumeProfile> profile) { _profile = std::move(profile); }
    // The same profile as Profile(); kept for code that names the shared profile.
    Ref<VolumeProfile> SharedProfile() const { return _profile; }
    void SetSharedProfile(Ref<VolumeProfile> profile) { _profile = std::move(profile); }
    bool HasInstantiatedProfile() const noexcept { return false; }

private:
    float _weight = 1.0f;
    float _priority = 0.0f;
    Ref<VolumeProfile> _profile;
};

}  // namespace Engine
