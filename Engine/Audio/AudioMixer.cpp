/*
 * Runs one step per engine frame that turns elapsed time into a number of sample frames, lets each
 * live source add its sound to a scratch buffer, advances the source, and appends the clamped sum
 * to the waiting output.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

AudioMixer::AudioMixer() {
    _system = Runtime::Current().AddSystem(SystemPhase::AfterUpdate, [this] { Step(); });
}

AudioMixer::~AudioMixer() { _system.Dispose(); }

// Adding a source that is already listed changes nothing, so it is not mixed or advanced twice in
// a frame.
void AudioMixer::Add(AudioSource* source) {
    Ref<AudioSource> ref(source);
    if (std::find(_sources.begin(), _sources.end(), ref) == _sources.end()) _sources.push_back(ref);
}

void AudioMixer::Remove(AudioSource* source) {
    std::erase_if(_sources, [source](const Ref<AudioSource>& s) { return s.RawPointer() == source; });
}

void AudioMixer::SetFormat(int32_t sampleRate, int32_t channels) {
    _rate = std::max(sampleRate, 1);
    _channels = std::max(channels, 1);
    // Time and frame count restart together, because the count is only meaningful at the rate it
    // was made with.
    _mixedSeconds = 0.0;
    _mixedFrames = 0;
    _mixed.clear();
}

std::vector<float> AudioMixer::TakeMixed() {
    std::vector<float> out;
    out.swap(_mixed);
    return out;
}

void AudioMixer::Step() {
    auto& runtime = Runtime::Current();
    const float dt = runtime.unscaledDeltaTime;
    const int32_t frame = runtime.frameCount;
    _mixedSeconds += std::max(dt, 0.0f);
    // Rounds the running total, not each delta, so rounding errors do not build up. At 44100 Hz,
    // two deltas of 1/128 second give 345 and then 344 frames.
    const auto upTo = static_cast<int64_t>(std::llround(_mixedSeconds * _rate));
    const auto frames = static_cast<std::size_t>(std::max<int64_t>(upTo - _mixedFrames, 0));
    _mixedFrames += static_cast<int64_t>(frames);
    _frame.assign(frames * static_cast<std::size_t>(_channels), 0.0f);

    // Iterates over a copy, since a source may call Add or Remove while it is being advanced.
    auto snapshot = _sources;
    for (auto& source : snapshot) {
        if (auto* s = source.Get()) {
            if (frames > 0) s->MixInto(_frame.data(), frames, _channels, _rate, frame);
            s->Advance(dt, frame);
        }
    }
    for (float& f : _frame) f = std::clamp(f, -1.0f, 1.0f);
    _mixed.insert(_mixed.end(), _frame.begin(), _frame.end());
    // By default this is 10 * 44100 * 2 = 882000 samples, so trimming starts above 1764000.
    const auto cap = static_cast<std::size_t>(MaxSeconds * static_cast<float>(_rate)) * static_cast<std::size_t>(_channels);
    // Trimmed once it holds twice the cap, not every frame: moving the kept samples down each
    // frame cost more than the rest of a frame's logic.
    if (_mixed.size() > 2 * cap) _mixed.erase(_mixed.begin(), _mixed.end() - static_cast<std::ptrdiff_t>(cap));
    std::erase_if(_sources, [](const Ref<AudioSource>& s) { return !s; });
}

}  // namespace Engine::detail
