#pragma once

#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Runtime.h"

namespace Engine::detail {

// The mixer of one engine: advances every enabled audio source once per frame, in the
// AfterUpdate phase, in the order the sources were enabled. A source enabled or disabled while
// the mixer runs is taken into account from the next frame.
//
// Before advancing them it mixes what they play over the frame's unscaled delta into memory:
// SampleRate() sample frames a second (rounded so that the count over many frames follows the
// time), Channels() samples each, interleaved, the sum of every source clamped to [-1, 1]. The
// mixed sound waits in Mixed() for an output to take it (TakeMixed); when nothing takes it, at
// least the last MaxSeconds of it are kept (at most twice that).
class AudioMixer : public RuntimeService {
public:
    AudioMixer();
    ~AudioMixer() override;

    static AudioMixer& Current() { return Runtime::Current().Service<AudioMixer>(); }

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    std::size_t SourceCount() const noexcept { return _sources.size(); }

    static constexpr float MaxSeconds = 10.0f;
    // 44100 and 2 by default; a change drops what was mixed. Values below 1 become 1.
    void SetFormat(int32_t sampleRate, int32_t channels);
    int32_t SampleRate() const noexcept { return _rate; }
    int32_t Channels() const noexcept { return _channels; }
    const std::vector<float>& Mixed() const noexcept { return _mixed; }
    // Hands over what was mixed and starts anew.
    std::vector<float> TakeMixed();

private:
    void Step();

    std::vector<Ref<AudioSource>> _sources;
    Disposable _system;
    int32_t _rate = 44100;
    int32_t _channels = 2;
    double _mixedSeconds = 0.0;
    int64_t _mixedFrames = 0;
    std::vector<float> _frame;
    std::vector<float> _mixed;
};

}  // namespace Engine::detail
