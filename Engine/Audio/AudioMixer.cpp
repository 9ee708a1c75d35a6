#include "Engine/Audio/AudioMixer.h"

#include <algorithm>

namespace Engine::detail {

AudioMixer::AudioMixer() {
    _system = Runtime::Current().AddSystem(SystemPhase::AfterUpdate, [this] { Step(); });
}

AudioMixer::~AudioMixer() { _system.Dispose(); }

void AudioMixer::Add(AudioSource* source) {
    Ref<AudioSource> ref(source);
    if (std::find(_sources.begin(), _sources.end(), ref) == _sources.end()) _sources.push_back(ref);
}

void AudioMixer::Remove(AudioSource* source) {
    std::erase_if(_sources, [source](const Ref<AudioSource>& s) { return s.RawPointer() == source; });
}

void AudioMixer::Step() {
    auto& runtime = Runtime::Current();
    const float dt = runtime.unscaledDeltaTime;
    const int32_t frame = runtime.frameCount;
    auto snapshot = _sources;
    for (auto& source : snapshot) {
        if (auto* s = source.Get()) s->Advance(dt, frame);
    }
    std::erase_if(_sources, [](const Ref<AudioSource>& s) { return !s; });
}

}  // namespace Engine::detail
