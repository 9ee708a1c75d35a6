/*
 * Names a new volume profile, then hands it to the current runtime.
 */
#include "Engine/Render/VolumeProfile.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

Ref<VolumeProfile> VolumeProfile::Create(std::string name) {
    auto profile = std::make_unique<VolumeProfile>();
    profile->SetName(std::move(name));
    // The move gives up profile, so the Ref is built from the pointer AdoptAsset returns.
    return Ref<VolumeProfile>(static_cast<VolumeProfile*>(detail::Runtime::Current().AdoptAsset(std::move(profile))));
}

}  // namespace Engine
