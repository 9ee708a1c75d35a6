/*
 * Checks that a play handle speaks for one play of a source and not for whatever the source plays
 * later. Tests start a play, take the handle of the latest one, then end, replace, pause or
 * destroy it and ask the handle again. The handle has to be taken right after its play starts,
 * because it is bound to the latest play.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioPlayHandle.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using Engine::AudioClip;
using Engine::AudioPlayHandle;
using Engine::AudioSource;

class AudioPlayHandleTest : public ::testing::Test {
protected:
    AudioPlayHandleTest() : host(Options()) {
        object = Engine::GameObject::Create("pool");
        source = object->AddComponent<AudioSource>();
        clip = AudioClip::Create("half-second", 0.5f);
    }
    static Engine::HostOptions Options() {
        Engine::HostOptions o;
        // Two frames cover the half-second clip, so running three is certain to end it.
        o.fixedDeltaTime = 0.25f;
        return o;
    }
    AudioPlayHandle PlayOnce() {
        source->PlayOneShot(clip);
        return AudioPlayHandle::OfLatestPlay(source);
    }

    Engine::Host host;
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<AudioSource> source;
    Engine::Ref<AudioClip> clip;
};

TEST_F(AudioPlayHandleTest, EmptyHandleIsFalseAndInert) {
    AudioPlayHandle none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.IsPlaying());
    none.Stop();
    // An empty source gives an empty handle instead of failing.
    EXPECT_FALSE(AudioPlayHandle::OfLatestPlay({}));
}

TEST_F(AudioPlayHandleTest, StopsItsOwnPlay) {
    auto play = PlayOnce();
    ASSERT_TRUE(play);
    EXPECT_TRUE(play.IsPlaying());
    play.Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(play.IsPlaying());
}

TEST_F(AudioPlayHandleTest, AnEndedPlayNeitherReportsNorStopsTheNextPlayOnTheSameSource) {
    auto first = PlayOnce();
    host.RunFrames(3);  // the half-second clip has ended
    EXPECT_FALSE(first.IsPlaying());
    auto second = PlayOnce();
    EXPECT_FALSE(first.IsCurrent());
    EXPECT_FALSE(first.IsPlaying());
    // The stale handle must leave the second play running, although both use one source.
    first.Stop();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioPlayHandleTest, ResumingAPausedClipIsStillTheSamePlay) {
    source->SetClip(clip);
    source->Play();
    auto play = AudioPlayHandle::OfLatestPlay(source);
    source->Pause();
    // Paused counts as not playing, yet the handle stays bound and reports true again after Play.
    EXPECT_FALSE(play.IsPlaying());
    source->Play();
    EXPECT_TRUE(play.IsPlaying());
}

TEST_F(AudioPlayHandleTest, HandleOfADestroyedSourceIsInert) {
    auto play = PlayOnce();
    Engine::DestroyImmediate(object);
    // The handle's truth tells that it was made from a play, not that the source still lives.
    EXPECT_TRUE(play);  // a play was started
    EXPECT_FALSE(play.IsCurrent());
    EXPECT_FALSE(play.IsPlaying());
    play.Stop();
}

}  // namespace
