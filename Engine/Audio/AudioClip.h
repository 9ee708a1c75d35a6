#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// A sound asset: a name, a length in seconds and, for a clip loaded from a sound file, its
// samples. A clip's length decides how long a source that plays it counts as playing; the
// mixer mixes its samples. As a resource it is either a 16-bit PCM WAV file under Resources/
// ("Sound/door" loads "Sound/door.wav"; a file that is no such WAV fails with FormatException
// naming it) or a silent record {"type": "Engine.AudioClip", "fields": {"length": SECONDS}}.
class AudioClip : public Object {
public:
    static constexpr std::string_view TypeFullName = "Engine.AudioClip";
    std::string_view GetTypeName() const override { return TypeFullName; }

    AudioClip() = default;

    static void DescribeFields(FieldTable<AudioClip>& t) { t.Field("length", &AudioClip::length); }

    // Makes a clip owned by the running engine (it lives until the engine ends).
    static Ref<AudioClip> Create(std::string name, float lengthSeconds);

    float Length() const noexcept { return length < 0.0f ? 0.0f : length; }

    // Samples per second and per channel (0 for a silent clip).
    int32_t Frequency() const noexcept { return _frequency; }
    // 1 (mono) or 2 (stereo, left first); 0 for a silent clip.
    int32_t Channels() const noexcept { return _channels; }
    // Sample frames (one sample per channel each).
    std::size_t SampleFrames() const noexcept { return _channels > 0 ? _samples.size() / _channels : 0; }
    // Interleaved samples in [-1, 1): a 16-bit sample s reads as s / 32768.
    const std::vector<float>& Samples() const noexcept { return _samples; }

    // Decodes a 16-bit PCM WAV file held in memory (mono or stereo, any rate) into a clip owned
    // by the running engine; FormatException naming `name` when it is no such file.
    static Ref<AudioClip> FromWav(const void* bytes, std::size_t size, std::string name);

    // Seconds; negative lengths read as 0. Set by the resources loader from "length".
    float length = 0.0f;

    // Replaces this clip's samples and length with those of a 16-bit PCM WAV file in memory;
    // FormatException naming `name` when it is no such file (the clip is then unchanged).
    void DecodeWav(const void* bytes, std::size_t size, const std::string& name);

private:

    int32_t _frequency = 0;
    int32_t _channels = 0;
    std::vector<float> _samples;
};

}  // namespace Engine
