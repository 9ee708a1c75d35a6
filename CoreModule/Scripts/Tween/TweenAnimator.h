#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/System/IReadOnlyTimeLayer.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core::Tween {

// The timeline player of scripted animations: a list of tween behaviours, each with a
// start time on one timeline of Duration() seconds, played forward or backward, once or
// looping (with a random pause between loops), on a system time layer. Its whole position
// is one rate from 0 to 1; each change of the rate becomes a timeline time t (duration × r
// forward, duration × (1 − r) reversed) and a local time for each entry it concerns:
//   - an entry not begun (t before its start) is set to 0 when the timeline moved back
//     over its start, or at a fresh set-up;
//   - a running entry gets t − start;
//   - past its end, a looping entry keeps getting t − start; another one gets it once, when
//     the end is crossed (or at a fresh set-up), and nothing afterwards.
// Within one application entries are applied in list order (latest start first forward,
// earliest first reversed; equal start times keep their array order), so when several
// write one property, the entry that starts first decides it at time 0 forward and the
// one that starts last decides it at the end reversed.
//
// Per frame (execution order -5, after the behaviours' -10) a playing animator advances
// by the delta of its time layer (the engine's scaled delta when there is no time service)
// times TimeScale(). That advance applies every change of the rate, however small, so long
// timelines on slow layers move and end; reaching the end applies the end state, and a loop
// wrap applies the end state before it starts the next cycle. Rate writes from outside
// (CurrentRate, the play offset, the time-control set-time) skip changes below 0.001.
//
// OnFinishPlaying is raised once whenever a play ends: at the end without looping, by Stop,
// by ResetAll, Play or Resume while playing, and by disabling the component. Destroying the
// animator destroys the behaviour component of every entry.
class TweenAnimator : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.TweenAnimator")
public:
    // One timeline entry.
    struct TweenInfo {
        Engine::Ref<TweenBehaviour> behaviour;
        float startTime = 0.0f;

        static void DescribeFields(Engine::FieldTable<TweenInfo>& t) {
            t.Field("behaviour", &TweenInfo::behaviour);
            t.Field("startTime", &TweenInfo::startTime);
        }
    };

    TweenAnimator();
    ~TweenAnimator() override;

    static void DescribeFields(Engine::FieldTable<TweenAnimator>& t);

    int32_t ExecutionOrder() const override { return -5; }

    // Resets in the given direction, then plays from offsetTime seconds into the timeline.
    void Play(bool reverse = false, bool loop = false, float offsetTime = 0.0f);
    void Play(bool reverse, float offsetTime) { Play(reverse, false, offsetTime); }
    void Play(float offsetTime) { Play(false, false, offsetTime); }
    // Stops, forgets the set-up, takes the direction, draws a new loop pause and applies
    // the start state of a play in that direction (the end state of the timeline reversed).
    void ResetAll(bool reverse = false);
    // Stops, then plays on from the current position in the given direction (the same
    // timeline time seen from the other end when the direction changes).
    void Resume(bool reverse = false, bool loop = false);
    // Only while playing: stops where it is and raises OnFinishPlaying.
    void Stop();
    // Stored only; the per-frame advance keeps its system layer.
    void SetOverrideTimeLayer(std::shared_ptr<IReadOnlyTimeLayer> timeLayer) { _overrideTimeLayer = std::move(timeLayer); }

    bool IsPlaying() const noexcept { return _playing; }
    bool IsReverse() const noexcept { return _reverse; }
    float Duration() const noexcept { return _duration; }
    const std::string& Comment() const noexcept { return _comment; }
    const std::vector<TweenInfo>& TweenInfos() const noexcept { return _tweenInfos; }
    // The rate when set up, else 0.
    float CurrentRate() const noexcept { return _setup ? _rate : 0.0f; }
    void SetCurrentRate(float rate) { SetRate(rate, false); }
    float TimeScale() const noexcept { return _timeScale; }
    void SetTimeScale(float scale) noexcept { _timeScale = scale; }
    Engine::Event<>& OnFinishPlaying() noexcept { return _onFinishPlaying; }

    // Time control by an engine timeline: the notices do nothing; set-time scrubs the rate.
    void OnControlTimeStart() {}
    void OnControlTimeStop() {}
    void SetTime(double time) { SetRate(static_cast<float>(time / _duration), false); }

    // Designer settings, for code that builds timelines (and for tests).
    bool EnableAdditionalTweenAnimator = false;
    void SetComment(std::string comment) { _comment = std::move(comment); }
    TimeLayerType GetTimeLayer() const noexcept { return _timeLayer; }
    void SetTimeLayer(TimeLayerType layer) noexcept { _timeLayer = layer; }
    void SetDuration(float duration) noexcept { _duration = duration; }
    void SetTweenInfos(std::vector<TweenInfo> infos);
    void AddTweenInfo(Engine::Ref<TweenBehaviour> behaviour, float startTime);
    void SetResetOnStart(bool value) noexcept { _resetOnStart = value; }
    void SetPlayOnEnable(bool value) noexcept { _playOnEnable = value; }
    void SetLoopPlay(bool value) noexcept { _loopPlay = value; }
    void SetUseOffsetTime(bool value) noexcept { _useOffsetTime = value; }
    void SetOffsetTime(float value) noexcept { _offsetTime = value; }
    void SetLoopDelay(float min, float max) noexcept {
        _loopDelayMin = min;
        _loopDelayMax = max;
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PlayInfo {
        bool Playing = false;
        TweenInfo info;
    };

    void SetRate(float rate, bool advance);
    void Setup();
    bool ApplyTweenInfo(const TweenInfo& info, float time, bool wasSetup);
    void ResetLoopDelay();
    void Finish();
    float FrameDelta() const;

    float _timeScale = 1.0f;
    Engine::Event<> _onFinishPlaying;
    std::string _comment;
    TimeLayerType _timeLayer = TimeLayerType::Application;
    float _duration = 1.0f;
    std::vector<TweenInfo> _tweenInfos;
    bool _resetOnStart = false;
    bool _playOnEnable = false;
    bool _loopPlay = false;
    bool _useOffsetTime = false;
    float _offsetTime = 0.0f;
    float _loopDelayMin = 0.0f;
    float _loopDelayMax = 0.0f;
    float _rate = 0.0f;
    float _prevTime = 0.0f;
    float _loopDelayTime = 0.0f;
    float _loopDelayTimeMax = 0.0f;
    bool _setup = false;
    bool _playing = false;
    bool _reverse = false;
    bool _looping = false;
    std::shared_ptr<IReadOnlyTimeLayer> _overrideTimeLayer;
    std::vector<PlayInfo> _allTweenInfos;
    std::vector<PlayInfo*> _playingInfos;
};

}  // namespace OrvantaGames::Core::Tween
