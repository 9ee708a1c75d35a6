/*
 * Drives the sound service frame by frame and checks what its audio sources do: volumes taken from
 * the save store or a setting record, music that alternates between two sources, queued and
 * cancelled fades, a pool of effect sources, muting, and the samples that reach the mixer. Launch
 * builds a fresh engine with the sound service, SetUpService then runs the service's own setup,
 * and Step moves time on. Tests place records and saved values between the first two, because
 * setup is what reads them. Results are read from the child sources by name, so the tests depend
 * on the template's object names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/IAssetProvider.h"
#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Time/Application.h"
#include "Engine/Time/Time.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Ref;

// Gives the records it was handed by path, none for every other path.
class FakeProvider final : public IAssetProvider {
public:
    // Read at the moment of each load, and shared with the asset service through the provider
    // pointer. A test can therefore add a record after Launch, as long as it does so before
    // SetUpService.
    std::map<std::string, Ref<Engine::Object>> records;

protected:
    std::optional<std::vector<Ref<Engine::Object>>> LoadAllAssetCore(std::string_view, Engine::ObjectFilter) override {
        return std::nullopt;
    }
    Engine::Task<Ref<Engine::Object>> LoadAssetCore(Engine::CancellationToken, std::string path,
                                                    Engine::ObjectFilter) override {
        auto it = records.find(path);
        // A path without a record gives a completed task holding an empty reference, not a failed
        // task. That is how the cases without a record let setup finish and fall back to its own
        // defaults.
        return Engine::Task<Ref<Engine::Object>>::FromResult(it == records.end() ? Ref<Engine::Object>() : it->second);
    }
    Engine::Task<std::vector<Ref<Engine::Object>>> LoadAssetsCore(Engine::CancellationToken,
                                                                  std::optional<std::vector<std::string>>,
                                                                  Engine::ObjectFilter) override {
        return Engine::Task<std::vector<Ref<Engine::Object>>>::FromResult({});
    }
};

// Frames of half a second keep the fade arithmetic exact.
constexpr float Frame = 0.5f;

class SoundSystemTest : public ::testing::Test {
protected:
    // Each test starts on the project's resources. A test that needs a FakeProvider, or a clean
    // service for each of its cases, calls Launch again and so replaces the engine made here.
    void SetUp() override { Launch(); }

    // A fresh engine with the save store, time layers, assets and the sound service from
    // their templates; the assets come from the project's resources or from fake.
    void Launch(std::shared_ptr<IAssetProvider> provider = std::make_shared<ResourcesAssetProvider>()) {
        services.Start();
        services.Create("UserSystem");
        services.Create("TimeSystem");
        services.Create("AssetSystem");
        // Has to finish without a frame being stepped. The provider is moved away here, so a test
        // that wants to add records keeps its own shared pointer.
        ASSERT_TRUE(AssetSystem::Instance()->SetupAsync({}, std::move(provider)).IsCompletedSuccessfully());
        sound = services.Create("SoundSystem");
        ASSERT_TRUE(SoundSystem::Exists());
    }
    void SetUpService() {
        // Kept apart from Launch so that records and saved volumes can be put in place first.
        // Setup gets a single frame to finish.
        auto task = System().SetupAsync({});
        Step();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Looked up again on each call because Launch replaces the service; a reference kept across a
    // second Launch would point to the old one.
    SoundSystem& System() { return *SoundSystem::Instance(); }
    SaveManager& Save() { return *SaveManager::Instance(); }
    Ref<AudioSource> Source(const char* name) {
        return sound->transform()->Find(name)->gameObject()->GetComponent<AudioSource>();
    }
    void Step(int frames = 1) {
        // Time moves on by Frame for each step, so Step(3) is 1.5 seconds.
        for (int i = 0; i < frames; ++i) services.HostRef().Step(Frame);
    }
    static std::string ClipName(const Ref<AudioSource>& s) { return s->Clip() ? s->Clip()->Name() : "-"; }

    Testing::PermanentServiceHost services;
    // The object made from the template, whose children carry the audio sources. Launch renews it,
    // and destroying it ends the service.
    Ref<Engine::GameObject> sound;
};

TEST_F(SoundSystemTest, SetupTakesSavedVolumesInRangeAndOtherwiseTheDefaults) {
    struct Case {
        const char* name;
        // Empty means that the key is absent from the store, which is not the same as a saved 0.
        std::optional<float> savedBgm, savedSe;
        bool record;
        float bgm, se;
    };
    const Case cases[] = {
        {"first run", std::nullopt, std::nullopt, true, 0.3f, 0.7f},
        {"out of range", 1.5f, -0.2f, true, 0.3f, 0.7f},
        {"saved", 0.8f, 0.0f, true, 0.8f, 0.0f},
        {"no record, nothing saved", std::nullopt, std::nullopt, false, 0.5f, 0.5f},
        {"no record, out of range", 2.0f, 0.25f, false, 0.5f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto provider = std::make_shared<FakeProvider>();
        Launch(provider);
        // The record goes to the runtime that is current now, so it has to be made after Launch
        // has started the new engine.
        if (c.record) {
            auto record = std::make_unique<SoundSettingData>();
            record->defaultBgmVolume = 0.3f;
            record->defaultSeVolume = 0.7f;
            provider->records["dat_sound_setting"] =
                Ref<Engine::Object>(Engine::detail::Runtime::Current().AdoptAsset(std::move(record)));
        }
        // Removes both keys first, so a case without saved values reads as unsaved whatever an
        // earlier case stored.
        Save().RemoveParameter(SoundSystem::BgmSaveKey);
        Save().RemoveParameter(SoundSystem::SeSaveKey);
        if (c.savedBgm) Save().SetFloatValue(SoundSystem::BgmSaveKey, *c.savedBgm);
        if (c.savedSe) Save().SetFloatValue(SoundSystem::SeSaveKey, *c.savedSe);
        // Before setup the volume is 1, which no case expects for music afterwards, so the checks
        // below show that setup really set it.
        EXPECT_FLOAT_EQ(System().BgmVolume(), 1.0f);
        SetUpService();
        // Each volume is judged by itself, and one out of range is discarded, not clamped. In the
        // last case the saved 2.0 gives way to the default 0.5 while the saved 0.25 stands. A
        // saved 0 is in range and is kept, as the case "saved" shows.
        EXPECT_FLOAT_EQ(System().BgmVolume(), c.bgm);
        EXPECT_FLOAT_EQ(System().SeVolume(), c.se);
        EXPECT_FALSE(Source("Bgm1")->IsPlaying());
    }
}

TEST_F(SoundSystemTest, ProjectRecordGivesHalfVolumesAndKeepsTheTemplatesClips) {
    Testing::RecordingExceptionSink failures;
    // Without a record the volumes would be 0.5 as well, so they cannot show that the record was
    // found; this load does.
    ASSERT_TRUE(Engine::Resources::Load<SoundSettingData>("dat_sound_setting"));
    SetUpService();
    EXPECT_TRUE(failures.Messages().empty());
    EXPECT_FLOAT_EQ(System().BgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(System().SeVolume(), 0.5f);
    System().PlayBgm(1);
    EXPECT_EQ(ClipName(Source("Bgm1")), "bgm_clear");
}

TEST_F(SoundSystemTest, RecordClipListsReplaceTheTemplatesWhenNotEmpty) {
    auto provider = std::make_shared<FakeProvider>();
    Launch(provider);
    auto record = std::make_unique<SoundSettingData>();
    record->bgmAudioClipList = {AudioClip::Create("record-bgm", 10.0f)};
    provider->records["dat_sound_setting"] =
        Ref<Engine::Object>(Engine::detail::Runtime::Current().AdoptAsset(std::move(record)));
    SetUpService();
    System().PlayBgm(0);
    EXPECT_EQ(ClipName(Source("Bgm1")), "record-bgm");
    System().PlayBgm(1);  // the record's list has one clip
    EXPECT_EQ(ClipName(Source("Bgm1")), "record-bgm");
    EXPECT_TRUE(System().PlaySe(2));  // the empty effect list kept the template's
}

TEST_F(SoundSystemTest, VolumesAreClampedAndSavedOnlyBySaveSetting) {
    SetUpService();
    System().PlayBgm(0);
    // The setters clamp to 0..1, unlike setup, which discards a saved value out of range: 2.0
    // becomes 1 and -1.0 becomes 0.
    System().SetBgmVolume(2.0f);
    System().SetSeVolume(-1.0f);
    EXPECT_FLOAT_EQ(System().BgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(System().SeVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Source("Bgm1")->Volume(), 1.0f);
    // The second music source is idle here and still takes the volume, so a later change of music
    // starts from the right level.
    EXPECT_FLOAT_EQ(Source("Bgm2")->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Source("Se3")->Volume(), 0.0f);
    // The store answers -1 for a key without a value, so this shows that the setters wrote
    // nothing. The same answer after DeleteSave shows that the keys are gone.
    EXPECT_FLOAT_EQ(Save().GetFloatValue(SoundSystem::BgmSaveKey), -1.0f);
    System().SaveSetting();
    EXPECT_FLOAT_EQ(Save().GetFloatValue(SoundSystem::BgmSaveKey), 1.0f);
    EXPECT_FLOAT_EQ(Save().GetFloatValue(SoundSystem::SeSaveKey), 0.0f);
    System().DeleteSave();
    EXPECT_FLOAT_EQ(Save().GetFloatValue(SoundSystem::BgmSaveKey), -1.0f);
    EXPECT_FLOAT_EQ(Save().GetFloatValue(SoundSystem::SeSaveKey), -1.0f);
}

// The store's journal grows by one frame per committed page, so a setting saved in one
// transaction adds as much as a single write, and two transactions twice as much.
TEST_F(SoundSystemTest, BothVolumesAreSavedInOneTransaction) {
    SetUpService();
    // SQLite keeps its write-ahead log beside the database under this suffix and appends to it on
    // commit, so the file's growth shows how much was committed.
    const auto journal = std::filesystem::path(Engine::Application::PersistentDataPath()) / "SaveStore.db-wal";
    // Creating the keys could touch other pages than changing them. With both in place, the writes
    // measured below are comparable.
    System().SaveSetting();  // both keys exist from here on
    auto growth = [&](const std::function<void()>& write) {
        const auto before = std::filesystem::file_size(journal);
        write();
        return std::filesystem::file_size(journal) - before;
    };
    const auto single = growth([&] { Save().SetFloatValue(SoundSystem::BgmSaveKey, 0.25f); });
    // If the single write added nothing, the equalities below would hold without proving anything.
    ASSERT_GT(single, 0u);
    // Both values differ from the stored ones, 0.25 and the default 0.5, so SaveSetting has two
    // real changes to commit.
    System().SetBgmVolume(0.5f);
    System().SetSeVolume(0.75f);
    EXPECT_EQ(growth([&] { System().SaveSetting(); }), single);
    EXPECT_EQ(growth([&] { System().DeleteSave(); }), single);
    EXPECT_FLOAT_EQ(Save().GetFloatValue(SoundSystem::SeSaveKey), -1.0f);
}

TEST_F(SoundSystemTest, PlayBgmAlternatesTheTwoSources) {
    SetUpService();
    // An index outside the clip list is ignored and does not use up a turn: the next call still
    // gets the first source.
    System().PlayBgm(5);
    EXPECT_FALSE(Source("Bgm1")->IsPlaying());
    // The second argument is the position in the clip, in seconds, at which playback starts.
    System().PlayBgm(0, 2.0f);
    EXPECT_TRUE(Source("Bgm1")->IsPlaying());
    EXPECT_TRUE(Source("Bgm1")->Loop());
    EXPECT_FLOAT_EQ(Source("Bgm1")->Time(), 2.0f);
    EXPECT_FLOAT_EQ(Source("Bgm1")->Volume(), 0.5f);
    // Without a fade the old source stops within the same call that starts the other one.
    System().PlayBgm(1);
    EXPECT_FALSE(Source("Bgm1")->IsPlaying());
    EXPECT_TRUE(Source("Bgm2")->IsPlaying());
    EXPECT_EQ(ClipName(Source("Bgm2")), "bgm_clear");
    System().PlayBgm(0);
    EXPECT_TRUE(Source("Bgm1")->IsPlaying());
    EXPECT_FALSE(Source("Bgm2")->IsPlaying());
}

// Volume of the two music sources after each frame, as "v1/v2" with "-" for a stopped source.
std::string Volumes(const Ref<AudioSource>& a, const Ref<AudioSource>& b) {
    auto one = [](const Ref<AudioSource>& s) {
        // A stopped source must look different from one playing at volume 0, since a fade passes
        // through both states.
        if (!s->IsPlaying()) return std::string("-");
        // Adding 0.5 before the cast rounds to the nearest percent: 2/3 gives 66.67 + 0.5 = 67.17,
        // so 67, where plain truncation would give 66.
        return std::to_string(static_cast<int>(s->Volume() * 100.0f + 0.5f));
    };
    return one(a) + "/" + one(b);
}

TEST_F(SoundSystemTest, FadedChangeFadesTheOldSourceOutThenTheNewOneIn) {
    SetUpService();
    System().SetBgmVolume(1.0f);
    System().PlayBgm(0);
    // Clip 1, one second of fade-out, one and a half seconds of fade-in. The fade counts as
    // playing from this call on, before any frame has run.
    auto task = System().PlayBgmAsync({}, 1, 1.0f, 1.5f);
    EXPECT_TRUE(System().IsPlayingFade());
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        Step();
        seen.push_back(Volumes(Source("Bgm1"), Source("Bgm2")));
    }
    // Fade-out over 1 s (t = 0.5, 1.0, then 1.5 ends it), fade-in over 1.5 s in the same way.
    const std::vector<std::string> expected{"50/-", "0/-", "-/0", "-/33", "-/67", "-/100", "-/100"};
    // The full volume appears twice because a fade ends on the frame after its duration is
    // reached. The fade-in stands at 0.5/1.5 = 33, 67 and 100 percent at 0.5, 1.0 and 1.5 seconds,
    // and the seventh frame, at 2.0, completes the task.
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(System().IsPlayingFade());
    EXPECT_EQ(ClipName(Source("Bgm2")), "bgm_clear");
    EXPECT_TRUE(Source("Bgm2")->Loop());
}

TEST_F(SoundSystemTest, FadedChangesRunOneAtATimeInTheOrderTheyWereAsked) {
    SetUpService();
    System().SetBgmVolume(1.0f);
    std::vector<std::string> ended;
    auto note = [&](const char* name) {
        // The name is captured by value because the parameter is gone when the task ends; ended is
        // shared by reference and so records the order across all three tasks.
        return [&ended, name](const Engine::Task<>&) { ended.push_back(std::to_string(Engine::Time::FrameCount()) + name); };
    };
    const int start = Engine::Time::FrameCount();
    // All three are asked for in the same frame, without waiting. Nothing is playing yet, so A has
    // no fade-out and goes straight to its fade-in.
    System().PlayBgmAsync({}, 0, 1.0f, 1.0f).ContinueWith(note("A"));
    System().PlayBgmAsync({}, 1, 1.0f, 1.0f).ContinueWith(note("B"));
    System().PlayBgmAsync({}, 0, 1.0f, 1.0f).ContinueWith(note("C"));
    std::vector<std::string> seen;
    for (int i = 0; i < 18; ++i) {
        Step();
        seen.push_back(Volumes(Source("Bgm1"), Source("Bgm2")));
    }
    // A fades in on source 1; only when it has ended does B fade A's music out and its own in
    // on source 2; only then does C go on. Never do two fades run at once.
    const std::vector<std::string> expected{
        "50/-", "100/-", "100/-",            // A: fade-in, ends at the third frame
        "100/-", "50/-", "0/-", "-/0",       // B goes on, fades out
        "-/50", "-/100", "-/100",            // B fades in, ends
        "-/100", "-/50", "-/0", "0/-",       // C goes on, fades B's music out
        "50/-", "100/-", "100/-", "100/-"};  // C fades in, ends
    EXPECT_EQ(seen, expected);
    // A takes three frames. B and C take seven each: one to go on after the task before, three for
    // the fade-out with the switch, and three for the fade-in. That gives 3, 10 and 17.
    EXPECT_EQ(ended, (std::vector<std::string>{std::to_string(start + 3) + "A", std::to_string(start + 10) + "B",
                                                std::to_string(start + 17) + "C"}));
}

TEST_F(SoundSystemTest, CancellingAFadeStartsTheNewMusicAtOnce) {
    struct Case {
        const char* name;
        int framesBeforeCancel;
        std::string after;  // volumes right after the cancel
    };
    // Cancelling in the fade-out drops the rest of it and starts the new clip at full volume.
    // After four frames the fade-in has already begun, and the volume stays at the 0.5/1.5 = 33
    // percent reached so far.
    const Case cases[] = {
        {"during the fade-out", 1, "-/100"},
        {"during the fade-in", 4, "-/33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves music on the second source, so each case needs a fresh service
        // to have its music start on the first.
        Launch();
        SetUpService();
        System().SetBgmVolume(1.0f);
        System().PlayBgm(0);
        Engine::CancellationTokenSource source;
        auto task = System().PlayBgmAsync(source.Token(), 1, 1.0f, 1.5f);
        Step(c.framesBeforeCancel);
        source.Cancel();
        // Checked before the next step: the sources and the fade flag have to change inside Cancel
        // itself. The task is looked at one frame later.
        EXPECT_EQ(Volumes(Source("Bgm1"), Source("Bgm2")), c.after);
        EXPECT_FALSE(System().IsPlayingFade());
        Step();
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(ClipName(Source("Bgm2")), "bgm_clear");
    }
}

TEST_F(SoundSystemTest, StopFadesTheMusicOutAndEndsAtOnceWithoutMusic) {
    SetUpService();
    // With no music there is nothing to fade, so the two seconds are not waited for.
    EXPECT_TRUE(System().StopAsync({}, 2.0f).IsCompletedSuccessfully());
    System().PlayBgm(0);
    auto task = System().StopAsync({}, 1.0f);
    // After one second the volume is 0 but the source still plays; it is stopped on the next
    // frame, when the task also ends.
    Step(2);
    EXPECT_TRUE(Source("Bgm1")->IsPlaying());
    EXPECT_FLOAT_EQ(Source("Bgm1")->Volume(), 0.0f);
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(Source("Bgm1")->IsPlaying());
    EXPECT_FALSE(System().IsPlayingFade());
}

TEST_F(SoundSystemTest, EffectsTakeTheFirstIdlePoolSourceAndAreDroppedWhenAllAreBusy) {
    // The template's three effect clips: a record without clip lists keeps them.
    auto provider = std::make_shared<FakeProvider>();
    Launch(provider);
    auto record = std::make_unique<SoundSettingData>();
    record->defaultSeVolume = 0.5f;
    provider->records["dat_sound_setting"] =
        Ref<Engine::Object>(Engine::detail::Runtime::Current().AdoptAsset(std::move(record)));
    SetUpService();
    // The clip list has indexes 0 to 2, so -1 and 3 are refused. Neither takes a source, as the
    // first valid call below still gets Se1.
    EXPECT_FALSE(System().PlaySe(-1));
    EXPECT_FALSE(System().PlaySe(3));
    const char* pool[] = {"Se1", "Se2", "Se3", "Se4"};
    for (const char* name : pool) {
        auto play = System().PlaySe(2);
        ASSERT_TRUE(play);
        auto source = play.Source();
        EXPECT_EQ(source, Source(name));
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    }
    // All four sources are busy, so the fifth effect is refused and none of the running ones is
    // cut off. The refusal can be seen in the result, which tests false.
    EXPECT_FALSE(System().PlaySe(0));
    Step(3);  // the 1.2 s effect has ended everywhere
    EXPECT_EQ(System().PlaySe(0).Source(), Source("Se1"));
}

TEST_F(SoundSystemTest, MuteActsOnThePlayingMusicOnly) {
    SetUpService();
    // With no music playing the service reports itself muted, and SetMuteActive has no source to
    // act on. The flag is not remembered either: music started afterwards is audible.
    EXPECT_TRUE(System().IsMute());
    System().SetMuteActive(true);
    EXPECT_FALSE(Source("Bgm1")->Mute());
    System().PlayBgm(0);
    EXPECT_FALSE(System().IsMute());
    System().SetMuteActive(true);
    EXPECT_TRUE(System().IsMute());
    EXPECT_TRUE(Source("Bgm1")->Mute());
    EXPECT_FALSE(Source("Bgm2")->Mute());
}

TEST_F(SoundSystemTest, CancelledTokensFailTheTasks) {
    Engine::CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(System().SetupAsync(source.Token()).IsCanceled());
    EXPECT_TRUE(System().PlayBgmAsync(source.Token(), 0, 1.0f, 1.0f).IsCanceled());
    EXPECT_TRUE(System().StopAsync(source.Token(), 1.0f).IsCanceled());
    // A valid token with an index outside the clip list is no error: the task completes at once
    // and nothing fades.
    EXPECT_TRUE(System().PlayBgmAsync({}, 9, 1.0f, 1.0f).IsCompletedSuccessfully());
    EXPECT_FALSE(System().IsPlayingFade());
}

TEST_F(SoundSystemTest, DestroyingTheServiceEndsItsFadesQuietly) {
    Testing::RecordingExceptionSink failures;
    SetUpService();
    System().PlayBgm(0);
    auto first = System().PlayBgmAsync({}, 1, 1.0f, 1.0f);
    // Queued behind the fade above, so the test covers both a fade that is running and one that
    // has not begun when the service is destroyed.
    auto waiting = System().StopAsync({}, 1.0f);
    Step();
    Engine::DestroyImmediate(sound);
    // Gives whatever is still pending some frames to run on, so that a late access to the
    // destroyed service would show up in failures.
    Step(3);
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(waiting.IsCanceled());
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(failures.Messages().empty()) << failures.Messages().front();
}

}  // namespace

namespace {

// A second of a constant sample 0.5 at 4 Hz, as a 16-bit WAV file.
std::vector<uint8_t> HalfLevelWav() {
    std::vector<uint8_t> out;
    // WAV stores its numbers with the lowest byte first, whatever the byte order of the machine.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)), out.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i])); };
    // The RIFF size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header and 8 of samples, 44 in all.
    tag("RIFF"), put32(36 + 8), tag("WAVE");
    // A 16-byte format block: PCM, one channel, 4 samples a second, 8 bytes a second, 2 bytes a
    // sample frame, 16 bits.
    tag("fmt "), put32(16), put16(1), put16(1), put32(4), put32(8), put16(2), put16(16);
    tag("data"), put32(8);
    // Full scale is 32768, so 16384 reads as 0.5.
    for (int i = 0; i < 4; ++i) put16(16384);
    return out;
}

TEST_F(SoundSystemTest, AMusicFadeInRaisesTheMixedAmplitudeOverItsDuration) {
    SetUpService();
    System().SetBgmVolume(1.0f);
    auto& mixer = Engine::detail::AudioMixer::Current();
    // Same rate and channel count as the clip, so its samples can be compared directly with the
    // mixed ones.
    mixer.SetFormat(4, 1);  // two sample frames a half-second frame
    const auto bytes = HalfLevelWav();
    auto task = System().PlayBgmAsync({}, AudioClip::FromWav(bytes.data(), bytes.size(), "level"), 0.5f, 1.5f);
    std::vector<float> levels;
    for (int i = 0; i < 5; ++i) {
        // Taken before the step so that Mixed afterwards holds the samples of this frame alone.
        mixer.TakeMixed();
        Step();
        const auto block = mixer.Mixed();
        // No expected level is negative, so -1 marks a frame without samples clearly.
        levels.push_back(block.empty() ? -1.0f : block.front());
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Each frame's samples carry the volume the fade had set by then: 1/3, 2/3, then full.
    ASSERT_EQ(levels.size(), 5u);
    // The sample 0.5 times the volume: a third gives 0.1667, two thirds 0.3333, full volume 0.5.
    // The clip lasts one second, or two frames, so the later levels also need the music to loop.
    EXPECT_NEAR(levels[0], 0.5f / 3, 1e-6f);
    EXPECT_NEAR(levels[1], 1.0f / 3, 1e-6f);
    EXPECT_NEAR(levels[2], 0.5f, 1e-6f);
    EXPECT_NEAR(levels[4], 0.5f, 1e-6f);
}

}  // namespace
