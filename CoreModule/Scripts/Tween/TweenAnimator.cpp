/*
 * Turns playback into steps of the timeline entries. Play, ResetAll, Resume, OnEnable and Update
 * all go through SetRate, which clamps the rate, maps it to a timeline time and steps each entry.
 * SetRate runs Setup whenever _setup is false, so code that changes the list only has to clear
 * that flag. _prevTime carries the last applied time into the next step, and Finish is the one
 * place that raises the finish event.
 */
#include "CoreModule/Scripts/Tween/TweenAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Random/Random.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::TweenAnimator)

namespace OrvantaGames::Core::Tween {

namespace {

// Outside rate writes smaller than this apply nothing.
constexpr float kRateSkip = 0.001f;

// Start-time orders of the entries; equal start times compare equal.
struct TweenInfoStartTimeAscendingComparer {
    bool operator()(const TweenAnimator::TweenInfo& a, const TweenAnimator::TweenInfo& b) const {
        return a.startTime < b.startTime;
    }
};
struct TweenInfoStartTimeDescendingComparer {
    bool operator()(const TweenAnimator::TweenInfo& a, const TweenAnimator::TweenInfo& b) const {
        return a.startTime > b.startTime;
    }
};

}  // namespace

TweenAnimator::TweenAnimator() { _allTweenInfos.reserve(16); }

TweenAnimator::~TweenAnimator() = default;

void TweenAnimator::DescribeFields(Engine::FieldTable<TweenAnimator>& t) {
    t.Field("EnableAdditionalTweenAnimator", &TweenAnimator::EnableAdditionalTweenAnimator);
    t.Field("_comment", &TweenAnimator::_comment);
    t.Field("_timeLayer", &TweenAnimator::_timeLayer);
    t.Field("_duration", &TweenAnimator::_duration);
    t.Field("_tweenInfos", &TweenAnimator::_tweenInfos);
    t.Field("_resetOnStart", &TweenAnimator::_resetOnStart);
    t.Field("_playOnEnable", &TweenAnimator::_playOnEnable);
    t.Field("_loopPlay", &TweenAnimator::_loopPlay);
    t.Field("_useOffsetTime", &TweenAnimator::_useOffsetTime);
    t.Field("_offsetTime", &TweenAnimator::_offsetTime);
    t.Field("_loopDelayMin", &TweenAnimator::_loopDelayMin);
    t.Field("_loopDelayMax", &TweenAnimator::_loopDelayMax);
}

void TweenAnimator::SetTweenInfos(std::vector<TweenInfo> infos) {
    _tweenInfos = std::move(infos);
    // The next rate write rebuilds the play list from the new entries; until then CurrentRate
    // reads 0.
    _setup = false;
}

void TweenAnimator::AddTweenInfo(Engine::Ref<TweenBehaviour> behaviour, float startTime) {
    _tweenInfos.push_back(TweenInfo{std::move(behaviour), startTime});
    _setup = false;
}

// ---------------------------------------------------------------- playback

void TweenAnimator::Play(bool reverse, bool loop, float offsetTime) {
    ResetAll(reverse);
    _playing = true;
    _looping = loop;
    // The offset counts from the end where the play begins: with a duration of 2, an offset of 0.5
    // gives rate 0.25, which is time 0.5 forward but 1.5 reversed. With offset 0 this write is
    // skipped, as ResetAll has just applied rate 0.
    SetRate(offsetTime / _duration, false);
}

void TweenAnimator::ResetAll(bool reverse) {
    Stop();
    // Clearing the flag makes the SetRate below run Setup and apply the start state even if the
    // rate was already 0. The direction must be stored before that, because Setup sorts by it.
    _setup = false;
    _reverse = reverse;
    ResetLoopDelay();
    SetRate(0.0f, false);
}

void TweenAnimator::Resume(bool reverse, bool loop) {
    Stop();
    float rate = CurrentRate();
    bool turned = reverse != _reverse;
    _reverse = reverse;
    // Mirroring the rate keeps the timeline time: with a duration of 2, rate 0.25 forward is time
    // 0.5, and rate 0.75 reversed is 2 × (1 − 0.75) = 0.5 again.
    SetRate(turned ? 1.0f - rate : rate, false);
    _playing = true;
    _looping = loop;
}

void TweenAnimator::Stop() {
    if (!_playing) return;
    Finish();
}

void TweenAnimator::Finish() {
    // The flags are cleared before the event, so a handler that calls Play again keeps the state
    // it sets.
    _playing = false;
    _looping = false;
    _onFinishPlaying.Invoke();
}

void TweenAnimator::ResetLoopDelay() {
    _loopDelayTimeMax = Engine::Random::Range(_loopDelayMin, _loopDelayMax);
    _loopDelayTime = 0.0f;
}

// ---------------------------------------------------------------- rate

void TweenAnimator::Setup() {
    _allTweenInfos.clear();
    // Sorts the designer list itself, so TweenInfos() shows this order afterwards. Start times 0,
    // 0.5, 1 are applied as 1, 0.5, 0 forward.
    if (_reverse) std::stable_sort(_tweenInfos.begin(), _tweenInfos.end(), TweenInfoStartTimeAscendingComparer{});
    else std::stable_sort(_tweenInfos.begin(), _tweenInfos.end(), TweenInfoStartTimeDescendingComparer{});
    for (const auto& info : _tweenInfos) {
        if (info.behaviour) _allTweenInfos.push_back(PlayInfo{false, info});
    }
    // These pointers lead into _allTweenInfos, which has just been rebuilt, so old ones must go.
    _playingInfos.clear();
    _playingInfos.reserve(_allTweenInfos.size());
    _setup = true;
    _rate = 0.0f;
    ResetLoopDelay();
}

void TweenAnimator::SetRate(float rate, bool advance) {
    rate = Engine::Mathf::Clamp01(rate);
    // Taken before Setup sets the flag, so that the behaviours can tell a fresh set-up from an
    // ordinary step.
    const bool wasSetup = _setup;
    if (!_setup) {
        Setup();
    } else if (!advance && std::fabs(rate - _rate) < kRateSkip) {
        return;
    }
    _rate = rate;
    _playingInfos.clear();
    const float time = _reverse ? _duration * (1.0f - rate) : _duration * rate;

    // Entries that were not running are stepped first. Those that now run are only collected, not
    // marked, so the second loop does not step them again in the same call.
    for (auto& entry : _allTweenInfos) {
        if (!entry.Playing && ApplyTweenInfo(entry.info, time, wasSetup)) _playingInfos.push_back(&entry);
    }
    // The behaviours lie apart in memory: ask for the next ones while this one is stepped.
    constexpr std::size_t kAhead = 4;
    const std::size_t count = _allTweenInfos.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(_allTweenInfos[i + kAhead].info.behaviour.RawPointer());
        auto& entry = _allTweenInfos[i];
        if (entry.Playing && !ApplyTweenInfo(entry.info, time, wasSetup)) entry.Playing = false;
    }
    for (PlayInfo* entry : _playingInfos) entry->Playing = true;
    // Updated last, because every step above compares the new time with the previous one.
    _prevTime = time;
}

bool TweenAnimator::ApplyTweenInfo(const TweenInfo& info, float time, bool wasSetup) {
    TweenBehaviour* behaviour = info.behaviour.Get();
    // A behaviour that is gone by now counts as not running, which also clears its Playing flag.
    if (!behaviour) return false;
    return behaviour->StepOnTimeline(time, info.startTime, _prevTime, wasSetup);
}

// ---------------------------------------------------------------- frame

float TweenAnimator::FrameDelta() const {
    if (const auto* layer = TimeSystem::PeekSystemTimeLayer(_timeLayer)) return layer->DeltaTime();
    return Engine::Time::DeltaTime();
}

void TweenAnimator::Update() {
    if (!_playing) return;
    const float dt = FrameDelta() * _timeScale;
    const float rate = CurrentRate();
    const float next = rate + dt / _duration;
    if (next < 1.0f) {
        SetRate(next, true);
        return;
    }
    if (!_looping) {
        SetRate(1.0f, true);
        // A step may have stopped the animator already; the check keeps the finish event from
        // being raised twice.
        if (_playing) Finish();
        return;
    }
    // The pause is measured as extra rate beyond 1. With a duration of 2 and a pause of 1 the
    // limit is 1.5; at rate 1 with 0.8 seconds waited, a delta of 0.4 gives 1 + 1.2 / 2 = 1.6, so
    // the next cycle starts at rate 0.1.
    const float withPause = rate + (_loopDelayTime + dt) / _duration;
    const float limit = 1.0f + _loopDelayTimeMax / _duration;
    if (withPause >= limit) {
        // The end state shows before the next cycle starts, with the overshoot carried.
        SetRate(1.0f, true);
        ResetLoopDelay();
        // Uses the limit of the pause that just ended, not the one ResetLoopDelay has drawn for
        // the next cycle.
        SetRate(std::fmod(withPause, limit), true);
    } else {
        _loopDelayTime += dt;
        SetRate(1.0f, true);
    }
}

void TweenAnimator::Start() {
    // With play on enable, a reset here would stop the play that OnEnable began.
    if (!_playOnEnable && _resetOnStart) ResetAll(false);
}

void TweenAnimator::OnEnable() {
    if (!_playOnEnable) return;
    float offset = 0.0f;
    // Ties the phase to the layer's clock rather than to the moment of enabling: at system time
    // 7.5 with offset 1 and duration 3, play begins at 8.5 mod 3 = 2.5 seconds.
    if (_useOffsetTime) offset = std::fmod(TimeSystem::GetSystemTime(_timeLayer) + _offsetTime, _duration);
    ResetAll(false);
    _playing = true;
    _looping = _loopPlay;
    SetRate(offset / _duration, false);
}

void TweenAnimator::OnDisable() { Stop(); }

void TweenAnimator::OnDestroy() {
    // At engine shutdown every object goes anyway.
    auto* runtime = Engine::detail::Runtime::TryCurrent();
    if (!runtime || runtime->IsShuttingDown()) return;
    for (auto& info : _tweenInfos) {
        if (info.behaviour) Engine::Destroy(Engine::Ref<Engine::Object>(info.behaviour.Get()));
    }
}

}  // namespace OrvantaGames::Core::Tween
