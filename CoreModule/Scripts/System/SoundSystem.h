#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/System/SoundSettingData.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioPlayHandle.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Plays the background music on two audio sources used in turn (a faded change fades the
// old source out, then the new one in) and sound effects as one-shots on a fixed pool of
// sources, and keeps the two volumes the player sets. Fades advance with the application
// time layer. Main thread only.
//
// Faded changes and stops run one at a time: a call that finds a fade running waits, and
// when that fade ends exactly one waiter goes on (the one that began to wait first); the
// others wait for its fade in turn. PlayBgm and the volume setters never wait.
class SoundSystem final : public SceneRelatedBehaviour<SoundSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SoundSystem")

public:
    static constexpr const char* Tag = "SoundSystem";
    static constexpr const char* BgmSaveKey = "BgmVolume";
    static constexpr const char* SeSaveKey = "SeVolume";
    // The volumes when neither a saved value nor the setting record gives one.
    static constexpr float FallbackVolume = 0.5f;

    SoundSystem() = default;

    static void DescribeFields(Engine::FieldTable<SoundSystem>& t) {
        t.Field("_bgmAudioSource1", &SoundSystem::_bgmAudioSource1);
        t.Field("_bgmAudioSource2", &SoundSystem::_bgmAudioSource2);
        t.Field("_seAudioSources", &SoundSystem::_seAudioSources);
        t.Field("_bgmAudioClipList", &SoundSystem::_bgmAudioClipList);
        t.Field("_seAudioClipList", &SoundSystem::_seAudioClipList);
        t.Field("_voiceAudioClipList", &SoundSystem::_voiceAudioClipList);
    }

    // True while a faded change or stop of this service runs its fades.
    bool IsPlayingFade() const noexcept { return _isPlayingFade; }
    float BgmVolume() const noexcept { return _bgmVolume; }
    float SeVolume() const noexcept { return _seVolume; }

    // Loads "dat_sound_setting" (its non-empty clip lists replace the service's), then the
    // saved volumes; a saved volume that is absent or outside 0 to 1 is replaced by the
    // record's default, or by FallbackVolume without a record. Plays nothing. A cancelled
    // token fails the task with OperationCanceledException.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // Music change without fades, starting the clip offsetTime seconds in; an index outside
    // the music list does nothing.
    void PlayBgm(int32_t targetIndex, float offsetTime = 0.0f);
    // Faded music change. A cancelled token gives a cancelled task; an index outside the
    // music list a completed one that changes nothing.
    Engine::Task<> PlayBgmAsync(Engine::CancellationToken token, int32_t targetIndex, float fadeOutDuration,
                                float fadeInDuration);
    // Faded music change (seconds of application time). Cancelling it stops the old music
    // at once and starts the new one at full volume unless its fade-in had begun (it then
    // keeps the volume reached); the task then fails with OperationCanceledException.
    Engine::Task<> PlayBgmAsync(Engine::CancellationToken token, Engine::Ref<Engine::AudioClip> audioClip,
                                float fadeOutDuration, float fadeInDuration);
    // Fades the playing music out and stops it; ends at once when no music plays.
    Engine::Task<> StopAsync(Engine::CancellationToken token, float fadeOutDuration);

    // Plays the effect once on the first idle pool source and gives the handle of that play;
    // an empty handle for an index outside the effect list or when every pool source is busy.
    // The pool source is shared: once it plays something else the handle no longer stops it.
    Engine::AudioPlayHandle PlaySe(int32_t targetIndex);

    // Clamped to 0 to 1 and set on the sources at once; not saved.
    void SetBgmVolume(float volume);
    void SetSeVolume(float volume);
    // Writes both volumes (clamped) under BgmSaveKey and SeSaveKey.
    void SaveSetting();
    // Removes both saved volumes.
    void DeleteSave();

    // The mute flag of the playing music source; true when no music plays.
    bool IsMute() const;
    // Sets the mute flag of the playing music source only; nothing when no music plays.
    void SetMuteActive(bool active);

private:
    Engine::Ref<Engine::AudioSource> PlayingBgmSource() const;
    Engine::Ref<Engine::AudioSource> FreeBgmSource() const;
    // Volume steps of one fade-out, one per frame at the update point, then the stop.
    Engine::Task<> FadeOutAsync(Engine::Ref<Engine::AudioSource> source, float duration, Engine::CancellationToken token);
    Engine::Task<> WaitForFadeAsync(Engine::CancellationToken token);

    bool _isPlayingFade = false;
    float _bgmVolume = 1.0f;
    float _seVolume = 1.0f;
    Engine::Ref<SoundSettingData> _soundSettingData;
    Engine::Ref<Engine::AudioSource> _bgmAudioSource1;
    Engine::Ref<Engine::AudioSource> _bgmAudioSource2;
    std::vector<Engine::Ref<Engine::AudioSource>> _seAudioSources;
    std::vector<Engine::Ref<Engine::AudioClip>> _bgmAudioClipList;
    std::vector<Engine::Ref<Engine::AudioClip>> _seAudioClipList;
    std::vector<Engine::Ref<Engine::AudioClip>> _voiceAudioClipList;
};

}  // namespace OrvantaGames::Core
