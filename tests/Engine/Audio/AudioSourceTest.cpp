/*
 * Checks the playback state of an audio source, with no look at the sound itself. Tests change the
 * source between frames, then advance the host in quarter-second steps and compare play state and
 * position. The position moves during a frame, not inside Play, so expectations are counted in
 * steps after the call.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// Frames of 0.25 s keep the arithmetic exact.
class AudioFixture : public ::testing::Test {
protected:
    // The host has to run before the object, source and clip are made; declared first, it also
    // outlives their handles.
    AudioFixture() : host(Options()) {
        object = Engine::GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        clip = AudioClip::Create("one-second", 1.0f);
    }
    static Engine::HostOptions Options() {
        Engine::HostOptions o;
        o.fixedDeltaTime = 0.25f;
        return o;
    }

    Engine::Host host;
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<AudioSource> source;
    Engine::Ref<AudioClip> clip;
};

TEST_F(AudioFixture, ClipPlaysForItsLengthCountedFromTheNextFrame) {
    source->SetClip(clip);
    host.Step();
    source->Play();  // between frames: the next frame is the first to advance it
    std::vector<std::pair<bool, float>> seen;
    for (int i = 0; i < 5; ++i) {
        host.Step();
        seen.emplace_back(source->IsPlaying(), source->Time());
    }
    // The fourth step reaches 1.0, the clip's length, so the source stops and its position returns
    // to 0 instead of resting at the end.
    const std::vector<std::pair<bool, float>> expected{
        {true, 0.25f}, {true, 0.5f}, {true, 0.75f}, {false, 0.0f}, {false, 0.0f}};
    EXPECT_EQ(seen, expected);
}

TEST_F(AudioFixture, LoopingClipWrapsAndPlayStartsAtThePlayPosition) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetTime(0.5f);
    source->Play();
    host.RunFrames(3);  // 0.5 + 0.75 wraps to 0.25
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    // Stop rewinds as well as silencing, unlike Pause.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioFixture, SetTimeAndVolumeAreClamped) {
    source->SetClip(clip);
    source->SetTime(5.0f);
    // The upper bound is the clip's own length, so the clip has to be set first.
    EXPECT_FLOAT_EQ(source->Time(), 1.0f);
    source->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST_F(AudioFixture, OneShotCountsAsPlayingUntilItEndsAndStopEndsIt) {
    auto shortClip = AudioClip::Create("blip", 0.5f);
    source->PlayOneShot(shortClip);
    EXPECT_TRUE(source->IsPlaying());
    host.Step();  // started during no frame: advances from the first one
    EXPECT_TRUE(source->IsPlaying());
    // The second quarter second uses up the 0.5 s clip.
    host.Step();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(shortClip);
    source->PlayOneShot(clip);
    // One-shots overlap instead of replacing one another, and a single Stop ends both.
    EXPECT_EQ(source->OneShotCount(), 2u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PauseHoldsPlaybackAndUnPauseGoesOn) {
    source->SetClip(clip);
    source->Play();
    host.Step();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Four running frames would carry the one-second clip past its end, so a position still at
    // 0.25 shows that paused time does not count.
    host.RunFrames(4);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    source->UnPause();
    host.Step();
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
}

TEST_F(AudioFixture, InactiveOrDisabledSourcePlaysNothingAndDisablingStops) {
    source->SetClip(clip);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Disabling has already stopped the clip; Play and PlayOneShot are then ignored without an
    // error.
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->IsPlaying());

    // Enabled again, so the inactive object is the sole thing that keeps the source from playing.
    source->SetEnabled(true);
    object->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, NoClipMeansNothingPlaysAndChangingClipStopsTheClip) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(clip);
    source->Play();
    host.Step();
    // One frame in, the position is 0.25; a new clip stops playback and starts again from 0.
    source->SetClip(AudioClip::Create("other", 2.0f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

}  // namespace
