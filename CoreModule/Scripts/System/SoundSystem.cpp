/*
 * Takes clip lists and volumes from the setting record and the save store, then moves music
 * between two sources by pairing the playing one with an idle one. Faded calls take turns through
 * _isPlayingFade: they wait until it is false, set it, fade and clear it. Cancellation leaves a
 * fade by exception, so a callback registered on the token settles the sources and clears the flag
 * instead. Effects use their own pool and never touch that flag.
 */
#include "CoreModule/Scripts/System/SoundSystem.h"

#include <algorithm>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SoundSystem)

namespace OrvantaGames::Core {

namespace {

constexpr const char* SoundSettingPath = "dat_sound_setting";

// Disposes a cancellation registration when the run that made it ends, however it ends.
class RegistrationScope {
public:
    explicit RegistrationScope(Engine::CancellationTokenRegistration registration)
        : _registration(std::move(registration)) {}
    // A coroutine's locals are destroyed on return and on exception alike, so a token cancelled
    // after the run cannot fire the callback and disturb later music.
    ~RegistrationScope() { _registration.Dispose(); }
    RegistrationScope(const RegistrationScope&) = delete;
    RegistrationScope& operator=(const RegistrationScope&) = delete;

private:
    Engine::CancellationTokenRegistration _registration;
};

// A run whose service went away while it waited ends as cancelled.
void ThrowIfGone(const Engine::Ref<SoundSystem>& self, const Engine::CancellationToken& token) {
    // Called after a wait and before members are touched: the Ref tests false once the service is
    // gone, while `this` would dangle.
    if (!self) throw Engine::OperationCanceledException(token);
}

float ApplicationDeltaTime() { return TimeSystem::Application()->DeltaTime(); }

// Both ends count, so a saved 0 (silence) is kept while 1.2 is refused. NaN fails the comparison
// and is refused too.
bool InRange(float volume) { return volume >= 0.0f && volume <= 1.0f; }

}  // namespace

Engine::Task<> SoundSystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<SoundSystem> self(this);
    auto record = co_await AssetSystem::Instance()->LoadAssetAsync<SoundSettingData>(token, SoundSettingPath);
    ThrowIfGone(self, token);
    _soundSettingData = record;
    if (record) {
        if (!Extensions::IsNullOrEmpty(record->bgmAudioClipList)) _bgmAudioClipList = record->bgmAudioClipList;
        if (!Extensions::IsNullOrEmpty(record->seAudioClipList)) _seAudioClipList = record->seAudioClipList;
    }
    auto& save = *SaveManager::Instance();
    const float savedBgm = save.GetFloatValue(BgmSaveKey);
    _bgmVolume = InRange(savedBgm) ? savedBgm : (record ? record->defaultBgmVolume : FallbackVolume);
    const float savedSe = save.GetFloatValue(SeSaveKey);
    _seVolume = InRange(savedSe) ? savedSe : (record ? record->defaultSeVolume : FallbackVolume);
}

Engine::Ref<Engine::AudioSource> SoundSystem::PlayingBgmSource() const {
    if (_bgmAudioSource1 && _bgmAudioSource1->IsPlaying()) return _bgmAudioSource1;
    if (_bgmAudioSource2 && _bgmAudioSource2->IsPlaying()) return _bgmAudioSource2;
    return {};
}

Engine::Ref<Engine::AudioSource> SoundSystem::FreeBgmSource() const {
    if (_bgmAudioSource1 && !_bgmAudioSource1->IsPlaying()) return _bgmAudioSource1;
    if (_bgmAudioSource2 && !_bgmAudioSource2->IsPlaying()) return _bgmAudioSource2;
    return {};
}

void SoundSystem::PlayBgm(int32_t targetIndex, float offsetTime) {
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(_bgmAudioClipList.size())) return;
    // Both sources are looked up before the stop. Once source 1 is stopped it would itself count
    // as idle, and the music would not move on to source 2.
    auto playing = PlayingBgmSource();
    auto free = FreeBgmSource();
    if (playing) playing->Stop();
    if (!free) return;
    free->SetVolume(_bgmVolume);
    free->SetClip(_bgmAudioClipList[targetIndex]);
    free->SetLoop(true);
    free->SetTime(offsetTime);
    free->Play();
}

Engine::Task<> SoundSystem::PlayBgmAsync(Engine::CancellationToken token, int32_t targetIndex, float fadeOutDuration,
                                         float fadeInDuration) {
    // This overload is no coroutine, so it hands back a cancelled task here rather than throwing
    // at the caller. Cancellation is tested before the index and wins when both apply.
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(_bgmAudioClipList.size())) {
        return Engine::Task<>::CompletedTask();
    }
    return PlayBgmAsync(token, _bgmAudioClipList[targetIndex], fadeOutDuration, fadeInDuration);
}

Engine::Task<> SoundSystem::WaitForFadeAsync(Engine::CancellationToken token) {
    // Waiters are tested in the order they began to wait and each one that goes on sets the
    // flag again before the next is tested, so exactly one goes on per finished fade.
    Engine::Ref<SoundSystem> self(this);
    // The wait is made outside the co_await expression: g++ 12 destroys a lambda temporary
    // of such an expression twice.
    auto fadeEnded =
        Engine::WaitUntil([self] { return !self || !self->_isPlayingFade; }, Engine::FramePoint::Update, token);
    co_await fadeEnded;
    ThrowIfGone(self, token);
}

Engine::Task<> SoundSystem::FadeOutAsync(Engine::Ref<Engine::AudioSource> source, float duration,
                                         Engine::CancellationToken token) {
    Engine::Ref<SoundSystem> self(this);
    if (duration > 0.0f) {
        float t = 0.0f;
        // With a duration of 1 and steps of 0.25 the factors are 0.75, 0.5, 0.25, 0 and 0 again,
        // because t equal to duration still passes the test. Clamping keeps the step past the end
        // from going negative. A delta of 0 leaves t unchanged, so the fade holds.
        while (t <= duration) {
            co_await Engine::Yield(Engine::FramePoint::Update, token);
            ThrowIfGone(self, token);
            t += ApplicationDeltaTime();
            if (source) source->SetVolume((1.0f - Engine::Mathf::Clamp01(t / duration)) * _bgmVolume);
        }
    }
    if (source) source->Stop();
}

Engine::Task<> SoundSystem::PlayBgmAsync(Engine::CancellationToken token, Engine::Ref<Engine::AudioClip> audioClip,
                                         float fadeOutDuration, float fadeInDuration) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<SoundSystem> self(this);
    if (_isPlayingFade) co_await WaitForFadeAsync(token);

    // Looked up only after the wait, since the fade waited for may have swapped the sources.
    const auto oldSource = PlayingBgmSource();
    const auto newSource = FreeBgmSource();
    // Does at once what the lines after an interrupted wait no longer reach. The IsPlaying tests
    // tell how far the run got: during the fade-out newSource is idle and is started here, during
    // the fade-in it already plays and is left alone. Without the reset of the flag, later faded
    // calls would wait for ever.
    RegistrationScope onCancel(token.Register([self, oldSource, newSource, audioClip] {
        if (oldSource && oldSource->IsPlaying()) oldSource->Stop();
        if (newSource && !newSource->IsPlaying()) {
            newSource->SetClip(audioClip);
            newSource->SetLoop(true);
            if (self) newSource->SetVolume(self->_bgmVolume);
            newSource->Play();
        }
        if (self) self->_isPlayingFade = false;
    }));
    // No wait lies between finding the flag false and this line, so two runs cannot both take the
    // turn.
    _isPlayingFade = true;

    if (oldSource) co_await FadeOutAsync(oldSource, fadeOutDuration, token);

    if (newSource) {
        newSource->SetClip(audioClip);
        newSource->SetLoop(true);
        if (fadeInDuration <= 0.0f) {
            newSource->SetVolume(_bgmVolume);
            newSource->Play();
        } else {
            // Silenced before Play, so the clip is not heard first at the volume this source had
            // last.
            newSource->SetVolume(0.0f);
            newSource->Play();
            float t = 0.0f;
            // With 0.5 seconds and steps of 0.25 the factors are 0.5, 1 and 1. _bgmVolume is read
            // anew at each step, so a volume set during the fade becomes its target.
            while (t <= fadeInDuration) {
                co_await Engine::Yield(Engine::FramePoint::Update, token);
                ThrowIfGone(self, token);
                t += ApplicationDeltaTime();
                if (newSource) newSource->SetVolume(Engine::Mathf::Clamp01(t / fadeInDuration) * _bgmVolume);
            }
            if (newSource) newSource->SetVolume(_bgmVolume);
        }
    }
    _isPlayingFade = false;
}

Engine::Task<> SoundSystem::StopAsync(Engine::CancellationToken token, float fadeOutDuration) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<SoundSystem> self(this);
    if (_isPlayingFade) co_await WaitForFadeAsync(token);

    const auto source = PlayingBgmSource();
    if (!source) co_return;
    // A cancelled fade-out skips the last line of this method, so the callback both stops the
    // music and frees the turn.
    RegistrationScope onCancel(token.Register([self, source] {
        if (source && source->IsPlaying()) source->Stop();
        if (self) self->_isPlayingFade = false;
    }));
    _isPlayingFade = true;
    co_await FadeOutAsync(source, fadeOutDuration, token);
    _isPlayingFade = false;
}

Engine::AudioPlayHandle SoundSystem::PlaySe(int32_t targetIndex) {
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(_seAudioClipList.size())) return {};
    for (const auto& source : _seAudioSources) {
        // Empty slots and busy sources are passed over; the first idle one in pool order is used.
        if (!source || source->IsPlaying()) continue;
        source->SetVolume(_seVolume);
        source->PlayOneShot(_seAudioClipList[targetIndex]);
        return Engine::AudioPlayHandle::OfLatestPlay(source);
    }
    return {};
}

void SoundSystem::SetBgmVolume(float volume) {
    _bgmVolume = Engine::Mathf::Clamp01(volume);
    if (_bgmAudioSource1) _bgmAudioSource1->SetVolume(_bgmVolume);
    if (_bgmAudioSource2) _bgmAudioSource2->SetVolume(_bgmVolume);
}

void SoundSystem::SetSeVolume(float volume) {
    _seVolume = Engine::Mathf::Clamp01(volume);
    for (const auto& source : _seAudioSources) {
        if (source) source->SetVolume(_seVolume);
    }
}

void SoundSystem::SaveSetting() {
    // The two volumes are one setting: both are saved or neither.
    auto& save = *SaveManager::Instance();
    save.SetValuesTogether([&] {
        // Clamped so that SetupAsync accepts the value when it reads it back; a default taken from
        // the record enters _bgmVolume without a range test.
        save.SetFloatValue(BgmSaveKey, Engine::Mathf::Clamp01(_bgmVolume));
        save.SetFloatValue(SeSaveKey, Engine::Mathf::Clamp01(_seVolume));
    });
}

// Only the saved values go: _bgmVolume and _seVolume stay as they are until a setter is called or
// SetupAsync runs again.
void SoundSystem::DeleteSave() {
    auto& save = *SaveManager::Instance();
    save.SetValuesTogether([&] {
        save.RemoveParameter(BgmSaveKey);
        save.RemoveParameter(SeSaveKey);
    });
}

bool SoundSystem::IsMute() const {
    auto playing = PlayingBgmSource();
    return playing ? playing->Mute() : true;
}

void SoundSystem::SetMuteActive(bool active) {
    if (auto playing = PlayingBgmSource()) playing->SetMute(active);
}

}  // namespace OrvantaGames::Core
