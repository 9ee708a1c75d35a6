/*
 * Decodes 16-bit PCM WAV data into clips and hands clips made in code to the running engine. A
 * loader object registered during static initialisation reads .wav resources; it and FromWav share
 * DecodeWav, which walks the file chunk by chunk and changes the clip only once the sound data has
 * been converted.
 */
#include "Engine/Audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "Engine/Core/Exception.h"
#include "Engine/Resources/Resources.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::AudioClip)

namespace Engine {

Ref<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->length = lengthSeconds < 0.0f ? 0.0f : lengthSeconds;
    // Taken before the move, which leaves the unique_ptr empty.
    auto* raw = clip.get();
    detail::Runtime::Current().AdoptAsset(std::move(clip));
    return Ref<AudioClip>(raw);
}

namespace {

// Builds little-endian values byte by byte, so neither the alignment of the data nor the byte
// order of the machine matters. The bytes 44 AC 00 00 (hex) give 44100. The top byte is widened to
// unsigned first, as shifting it within an int could overflow.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Loads Resources/....wav files as clips.
struct WavClipLoader {
    WavClipLoader() {
        // The clip is returned to the resources code and not adopted here, unlike in Create and
        // FromWav. Errors name the whole path, while the clip is named by the stem: "door.wav"
        // becomes "door".
        Resources::RegisterLoader(".wav", [](const AssetFile& file) -> std::unique_ptr<Object> {
            std::ifstream in(file.file, std::ios::binary);
            if (!in) throw FormatException("The sound file '" + file.file.string() + "' cannot be read.");
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto clip = std::make_unique<AudioClip>();
            clip->DecodeWav(bytes.data(), bytes.size(), file.file.string());
            clip->SetName(file.file.stem().string());
            return clip;
        });
    }
};
const WavClipLoader wavClipLoader;

}  // namespace

void AudioClip::DecodeWav(const void* data, std::size_t size, const std::string& name) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Throws on every call, so the code after a failed check is not reached.
    auto fail = [&](const std::string& why) {
        throw FormatException("The sound '" + name + "' is no 16-bit PCM WAV file: " + why + ".");
    };
    // The size is tested first, which keeps both comparisons inside the buffer.
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) fail("no RIFF WAVE header");
    int32_t channels = 0, frequency = 0;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const uint32_t chunk = Read32(bytes + at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body at or below size, so the subtraction cannot wrap, whereas
        // body + chunk could where size_t is 32 bits wide.
        if (chunk > size - body) fail("a chunk runs past the end");
        if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
            if (chunk < 16) fail("a short format chunk");
            if (Read16(bytes + body) != 1) fail("not PCM");
            channels = Read16(bytes + body + 2);
            frequency = static_cast<int32_t>(Read32(bytes + body + 4));
            if (Read16(bytes + body + 14) != 16) fail("not 16 bits a sample");
            if (channels < 1 || channels > 2) fail("not mono or stereo");
            if (frequency <= 0) fail("no sample rate");
            format = true;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (!format) fail("data before the format");
            // Rounds down to whole sample frames: a stereo chunk of 10 bytes holds 5 samples, of
            // which 4 are kept as 2 frames.
            const std::size_t count = chunk / 2 / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
            std::vector<float> samples(count);
            for (std::size_t i = 0; i < count; ++i) {
                // The cast to int16_t restores the sign: 0x8000 becomes -1.0 and 0x4000 becomes
                // 0.5.
                samples[i] = static_cast<float>(static_cast<int16_t>(Read16(bytes + body + 2 * i))) / 32768.0f;
            }
            _samples = std::move(samples);
            _channels = channels;
            _frequency = frequency;
            // SampleFrames reads the members set just above, so this must follow them; 22050
            // frames at 44100 Hz give 0.5 seconds.
            length = static_cast<float>(SampleFrames()) / static_cast<float>(frequency);
            return;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a 5-byte
        // chunk advances by 6.
        at = body + chunk + (chunk & 1);
    }
    fail("no data chunk");
}

Ref<AudioClip> AudioClip::FromWav(const void* bytes, std::size_t size, std::string name) {
    auto clip = std::make_unique<AudioClip>();
    clip->DecodeWav(bytes, size, name);
    clip->SetName(std::move(name));
    auto* raw = clip.get();
    detail::Runtime::Current().AdoptAsset(std::move(clip));
    return Ref<AudioClip>(raw);
}

}  // namespace Engine
