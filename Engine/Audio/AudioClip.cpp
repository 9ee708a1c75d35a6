#include "Engine/Audio/AudioClip.h"

#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::AudioClip)

namespace Engine {

Ref<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->length = lengthSeconds < 0.0f ? 0.0f : lengthSeconds;
    auto* raw = clip.get();
    detail::Runtime::Current().AdoptAsset(std::move(clip));
    return Ref<AudioClip>(raw);
}

}  // namespace Engine
