#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// Plays one clip (looping or not) and any number of one-shot clips on top of it.
//
// Playback advances with the frame loop, after the component updates, by the frame's
// unscaled delta; a clip or one-shot started during a frame first advances in the next
// frame. A source plays only while it is enabled and its object is active: Play and
// PlayOneShot on an inactive or disabled source do nothing, and disabling a source stops it.
// The engine's mixer mixes what sources play into memory (Engine/Audio/AudioMixer.h): the
// clip and the one-shots at the source's volume (a one-shot also at its volume scale),
// nothing while muted or paused.
class AudioSource : public BuiltinBehaviour {
public:
    static constexpr std::string_view TypeFullName = "Engine.AudioSource";
    std::string_view GetTypeName() const override { return TypeFullName; }

    AudioSource() = default;

    // Fields a template sets: "clip", "volume", "loop", "mute".
    static void DescribeFields(FieldTable<AudioSource>& t) {
        t.Field("clip", &AudioSource::_clip);
        t.Field("volume", &AudioSource::_volume);
        t.Field("loop", &AudioSource::_loop);
        t.Field("mute", &AudioSource::_mute);
    }

    Ref<AudioClip> Clip() const { return _clip; }
    // Changing the clip stops the clip playback (one-shots go on) and resets the position.
    void SetClip(Ref<AudioClip> clip);

    // 0 to 1; values outside are clamped.
    float Volume() const noexcept { return _volume; }
    void SetVolume(float volume);
    bool Loop() const noexcept { return _loop; }
    void SetLoop(bool loop) noexcept { _loop = loop; }
    bool Mute() const noexcept { return _mute; }
    void SetMute(bool mute) noexcept { _mute = mute; }

    // Play position of the clip in seconds, clamped to 0 .. the clip's length.
    float Time() const noexcept { return _time; }
    void SetTime(float seconds);

    // Starts (or resumes) the clip at the play position. Without a clip nothing plays.
    void Play();
    // Plays clip once on top of whatever sounds, at volume * volumeScale.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot; the play position goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause (or Play) goes on.
    void Pause();
    void UnPause();

    // The clip plays (not paused), or a one-shot still sounds (not paused).
    bool IsPlaying() const noexcept;
    bool IsPaused() const noexcept { return _paused; }
    // One-shots still sounding.
    std::size_t OneShotCount() const noexcept { return _oneShots.size(); }
    // What the source sounds now: its clip while it plays, then each one-shot still sounding,
    // oldest first. Empty while paused.
    std::vector<Ref<AudioClip>> SoundingClips() const;
    // Counts the plays this source has started: Play from a stop (not a resume) and every
    // PlayOneShot that sounds raise it by one. A play handle compares it with its own.
    uint64_t PlayGeneration() const noexcept { return _playGeneration; }

    // The mixer's step: moves playback on by seconds, unless it started in this frame.
    void Advance(float seconds, int32_t frame);
    // Adds what the next Advance(seconds, frame) plays to out: frames interleaved sample
    // frames of channels channels at rate per second, from the current play positions.
    void MixInto(float* out, std::size_t frames, int32_t channels, int32_t rate, int32_t frame) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        float remaining;
        int32_t startFrame;
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
    };

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    float _time = 0.0f;
    bool _playing = false;
    bool _paused = false;
    int32_t _startFrame = -1;
    uint64_t _playGeneration = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace Engine
