#pragma once

#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Runtime.h"

namespace Engine::detail {

// The silent mixer of one engine: advances every enabled audio source once per frame,
// in the AfterUpdate phase, in the order the sources were enabled. A source enabled or
// disabled while the mixer runs is taken into account from the next frame.
class AudioMixer : public RuntimeService {
public:
    AudioMixer();
    ~AudioMixer() override;

    static AudioMixer& Current() { return Runtime::Current().Service<AudioMixer>(); }

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    std::size_t SourceCount() const noexcept { return _sources.size(); }

private:
    void Step();

    std::vector<Ref<AudioSource>> _sources;
    Disposable _system;
};

}  // namespace Engine::detail
