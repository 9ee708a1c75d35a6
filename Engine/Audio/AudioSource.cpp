/*
 * Keeps the playback state of one clip and a list of one-shots, and mixes both into a float
 * buffer. MixInto reads the play positions without changing them and Advance then moves them on,
 * so mixing has to come first for a frame. Both skip whatever started in the frame passed to them,
 * which keeps sound and position in step. Enabling adds the source to the mixer and disabling
 * removes it.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::AudioSource)

namespace Engine {

namespace {
int32_t CurrentFrame() { return detail::Runtime::Current().frameCount; }
}  // namespace

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the clip already held returns here, so it neither stops playback nor rewinds.
    if (clip == _clip && clip.RawPointer() == _clip.RawPointer()) return;
    _clip = std::move(clip);
    _playing = false;
    _time = 0.0f;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Cleared before the clip check, so Play on a source without a clip still resumes paused
    // one-shots.
    _paused = false;
    if (!_clip) return;
    // A resume finds _playing still true and keeps its start frame and generation, so it advances
    // in this very frame and older play handles still match.
    if (!_playing) {
        _startFrame = CurrentFrame();
        ++_playGeneration;
    }
    _playing = true;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !clip) return;
    ++_playGeneration;
    _oneShots.push_back({clip->Length(), CurrentFrame(), clip, volumeScale});
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.clear();
}

void AudioSource::Pause() { _paused = true; }

void AudioSource::UnPause() { _paused = false; }

std::vector<Ref<AudioClip>> AudioSource::SoundingClips() const {
    std::vector<Ref<AudioClip>> clips;
    if (_paused) return clips;
    if (_playing && _clip) clips.push_back(_clip);
    for (const auto& shot : _oneShots) clips.push_back(shot.clip);
    return clips;
}

bool AudioSource::IsPlaying() const noexcept {
    if (_paused) return false;
    return _playing || !_oneShots.empty();
}

void AudioSource::Advance(float seconds, int32_t frame) {
    if (_paused) return;
    if (_playing && _startFrame != frame) {
        const float length = _clip ? _clip->Length() : 0.0f;
        _time += seconds;
        if (_time >= length) {
            if (_loop) {
                // Keeps the overshoot so loops don't drift: with a 2 s clip, 1.9 + 0.3 gives 2.2
                // and wraps to 0.2. A zero length would make fmod return NaN, hence the check.
                _time = length > 0.0f ? std::fmod(_time, length) : 0.0f;
            } else {
                _playing = false;
                _time = 0.0f;
            }
        }
    }
    for (auto& shot : _oneShots) {
        if (shot.startFrame != frame) shot.remaining -= seconds;
    }
    // The frame test keeps a zero-length one-shot in the list through its starting frame.
    std::erase_if(_oneShots, [frame](const OneShot& s) { return s.startFrame != frame && s.remaining <= 0.0f; });
}

namespace {

// Adds clip from `from` seconds on, frames output frames, at gain; a looping clip wraps.
void MixClip(const AudioClip& clip, double from, bool loop, float gain, float* out, std::size_t frames, int32_t channels,
             int32_t rate) {
    const std::size_t clipFrames = clip.SampleFrames();
    if (clipFrames == 0 || gain == 0.0f || rate <= 0) return;
    const auto& samples = clip.Samples();
    const int32_t clipChannels = clip.Channels();
    const double step = static_cast<double>(clip.Frequency()) / rate;
    const double start = from * clip.Frequency();
    for (std::size_t k = 0; k < frames; ++k) {
        // Picks the nearest earlier clip frame, without interpolation: a 22050 Hz clip at a rate
        // of 44100 has step 0.5, so each clip frame is used twice.
        auto index = static_cast<std::size_t>(start + static_cast<double>(k) * step);
        if (index >= clipFrames) {
            if (!loop) return;
            index %= clipFrames;
        }
        const float* frame = samples.data() + index * static_cast<std::size_t>(clipChannels);
        float* to = out + k * static_cast<std::size_t>(channels);
        if (channels == 1) {
            to[0] += gain * (clipChannels == 1 ? frame[0] : (frame[0] + frame[1]) * 0.5f);
        } else {
            // A mono clip feeds every output channel; otherwise channels past the second repeat
            // the clip's first.
            for (int32_t c = 0; c < channels; ++c) to[c] += gain * frame[clipChannels == 1 ? 0 : (c < 2 ? c : 0)];
        }
    }
}

}  // namespace

void AudioSource::MixInto(float* out, std::size_t frames, int32_t channels, int32_t rate, int32_t frame) const {
    if (_paused || _mute) return;
    if (_playing && _startFrame != frame && _clip) MixClip(*_clip, _time, _loop, _volume, out, frames, channels, rate);
    for (const auto& shot : _oneShots) {
        if (shot.startFrame == frame || !shot.clip) continue;
        // One-shots store the time left, so the position is derived: length 3 with 1 remaining
        // starts at 2 s.
        const float played = shot.clip->Length() - shot.remaining;
        MixClip(*shot.clip, played, false, _volume * shot.volumeScale, out, frames, channels, rate);
    }
}

void AudioSource::OnEnable() { detail::AudioMixer::Current().Add(this); }

void AudioSource::OnDisable() {
    Stop();
    detail::AudioMixer::Current().Remove(this);
}

}  // namespace Engine
