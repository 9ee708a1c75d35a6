/*
 * Checks mixed audio sample by sample against a formula for the beep clip, and checks how WAV
 * bytes are decoded or refused. The fixture starts a host, sets the mixer to 8000 Hz mono and
 * loads the clip; a test then sets up the source, runs frames and takes what the mixer gathered.
 * Source settings must be in place before the step that should sound them. The WAV tests build
 * their bytes in memory and need no mixer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::detail::AudioMixer;

constexpr int Rate = 8000;

// Sound/beep.wav: 2000 mono frames at 8000 Hz, frame k holding ((k * 37) % 2001 - 1000) * 16.
float Beep(std::size_t k) { return static_cast<float>(((k * 37) % 2001 - 1000.0) * 16) / 32768.0f; }

// A 16-bit PCM WAV file in memory.
std::vector<uint8_t> Wav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate, uint16_t bits = 16) {
    std::vector<uint8_t> out;
    // Little-endian whatever the machine, since the bytes are taken by shifting, lowest first.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)), out.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i])); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF length counts what follows its own field: 4 for WAVE, 24 for the fmt chunk, 8 for
    // the data header, then the samples, so 36 + bytes. The comma operator keeps the writes in
    // left-to-right order.
    tag("RIFF"), put32(36 + bytes), tag("WAVE");
    tag("fmt "), put32(16), put16(1), put16(channels), put32(rate), put32(rate * channels * 2), put16(channels * 2), put16(bits);
    tag("data"), put32(bytes);
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return out;
}

class Mixer : public ::testing::Test {
protected:
    static Engine::HostOptions Options() {
        Engine::HostOptions o;
        // 0.1 s at 8000 Hz gives the 800 frames that the tests use as the block size.
        o.fixedDeltaTime = 0.1f;  // 800 frames a step
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Audio/Content";
        return o;
    }
    Mixer() : host(Options()) {
        source = Engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        AudioMixer::Current().SetFormat(Rate, 1);
        beep = Engine::Resources::Load<AudioClip>("Sound/beep");
    }

    // Plays started between frames sound from the next frame on.
    std::vector<float> StepAndTake(int steps = 1) {
        // The mix is taken once after the last step, so four steps give one run of 3200 mono
        // samples.
        for (int i = 0; i < steps; ++i) host.Step();
        return AudioMixer::Current().TakeMixed();
    }

    // Declared first, so it is built before the handles are filled and destroyed after them.
    Engine::Host host;
    Engine::Ref<AudioSource> source;
    Engine::Ref<AudioClip> beep;
};

TEST_F(Mixer, AWavFileLoadsAsAClipOfItsSamples) {
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->Name(), "beep");
    EXPECT_EQ(beep->Frequency(), Rate);
    EXPECT_EQ(beep->Channels(), 1);
    EXPECT_EQ(beep->SampleFrames(), 2000u);
    EXPECT_FLOAT_EQ(beep->Length(), 0.25f);
    // Frame 1234 by hand: 45658 % 2001 = 1636, less 1000 is 636, times 16 is 10176, over 32768 is
    // 0.310546875.
    EXPECT_EQ(beep->Samples()[1234], Beep(1234));
}

TEST_F(Mixer, TheClipIsMixedAtTheSourcesVolume) {
    for (float volume : {1.0f, 0.5f}) {
        SCOPED_TRACE(volume);
        // The first pass leaves the clip 800 frames in; stopping puts it back to frame 0, where
        // Beep(k) starts.
        source->Stop();
        source->SetClip(beep);
        source->SetVolume(volume);
        source->Play();
        const auto mixed = StepAndTake();
        ASSERT_EQ(mixed.size(), 800u);
        for (std::size_t k = 0; k < mixed.size(); ++k) ASSERT_EQ(mixed[k], Beep(k) * volume) << k;
    }
    // At most 800 of the 2000 frames have been played in this pass, so the silence comes from
    // muting and not from the clip running out.
    source->SetMute(true);
    EXPECT_EQ(StepAndTake(), std::vector<float>(800, 0.0f));
}

TEST_F(Mixer, ALoopedClipWrapsAndAnUnloopedOneEnds) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        source->Stop();
        source->SetClip(beep);
        source->SetLoop(loop);
        source->Play();
        const auto mixed = StepAndTake(4);  // 0.4 s of a 0.25 s clip
        ASSERT_EQ(mixed.size(), 3200u);
        for (std::size_t k = 0; k < 2000; ++k) ASSERT_EQ(mixed[k], Beep(k)) << k;
        // The end falls inside the third block, 400 frames in, so both the wrap and the cut to
        // silence are tested in the middle of a block.
        for (std::size_t k = 2000; k < 3200; ++k) ASSERT_EQ(mixed[k], loop ? Beep(k - 2000) : 0.0f) << k;
    }
}

TEST_F(Mixer, VolumeChangesBetweenFramesChangeTheAmplitude) {
    source->SetClip(beep);
    source->SetLoop(true);
    source->Play();
    // A fade out over four frames, as the sound service steps it.
    const float volumes[] = {1.0f, 0.75f, 0.5f, 0.25f};
    std::vector<float> mixed;
    for (float v : volumes) {
        // Set before the step, the volume holds for the whole block with no ramp from the last
        // one.
        source->SetVolume(v);
        const auto block = StepAndTake();
        mixed.insert(mixed.end(), block.begin(), block.end());
    }
    ASSERT_EQ(mixed.size(), 3200u);
    // Clip position and volume run on separate cycles: sample 2400 is clip frame 400 at volume
    // 0.25.
    for (std::size_t k = 0; k < mixed.size(); ++k) ASSERT_EQ(mixed[k], Beep(k % 2000) * volumes[k / 800]) << k;
}

TEST_F(Mixer, OneShotsAddAtTheirScaleAndMonoFillsEveryChannel) {
    AudioMixer::Current().SetFormat(Rate, 2);
    source->SetVolume(0.5f);
    source->PlayOneShot(beep, 0.5f);
    source->PlayOneShot(beep, 1.0f);
    const auto mixed = StepAndTake();
    ASSERT_EQ(mixed.size(), 1600u);
    for (std::size_t k = 0; k < 800; ++k) {
        // The scales multiply the source volume: 0.5 * 0.5 and 0.5 * 1.0, together 0.75. The beep
        // peaks near 0.49, so the clamp is not reached here.
        const float expected = std::clamp(Beep(k) * 0.25f + Beep(k) * 0.5f, -1.0f, 1.0f);
        ASSERT_EQ(mixed[2 * k], expected) << k;
        ASSERT_EQ(mixed[2 * k + 1], expected) << k;
    }
}

TEST(AudioClipWav, StereoDecodesAndOtherFilesFailNamingThem) {
    Engine::Host host;
    const auto stereo = Wav({100, -200, 300, -400}, 2, 22050);
    auto clip = AudioClip::FromWav(stereo.data(), stereo.size(), "pair");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleFrames(), 2u);
    // Samples are interleaved, so index 3 is the second channel of the second frame.
    EXPECT_EQ(clip->Samples()[3], -400 / 32768.0f);

    const auto eightBit = Wav({1, 2}, 1, 8000, 8);
    // The 40-byte cut ends just after the data tag, before the chunk's length field.
    const std::vector<std::vector<uint8_t>> bad = {eightBit, {'R', 'I', 'F', 'F'}, std::vector<uint8_t>(stereo.begin(), stereo.begin() + 40)};
    for (const auto& bytes : bad) {
        try {
            AudioClip::FromWav(bytes.data(), bytes.size(), "broken.wav");
            // Records the failure and lets the loop go on to the remaining inputs.
            ADD_FAILURE() << "no failure";
        } catch (const Engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("broken.wav"), std::string::npos);
        }
    }
}

}  // namespace
