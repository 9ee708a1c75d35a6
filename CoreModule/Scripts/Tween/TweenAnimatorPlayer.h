#pragma once

#include <vector>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core::Tween {

// Starts several animators, each after its own delay in seconds of a system time layer.
// Play stops first, then runs one routine per entry in array order: each takes the layer's
// delta off its remaining delay once per frame (the first time in the frame of the call)
// while the delay is above 0, then plays its animator (with the entry's direction and loop
// flag, offset 0). Entries without an animator are passed over. Stop ends every routine and
// resets each entry's animator in the entry's direction. With _playOnEnable every enable
// plays; otherwise the player stops before its first frame. The delays need the time
// service.
class TweenAnimatorPlayer : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Tween.TweenAnimatorPlayer")
public:
    struct AnimatorInfo {
        Engine::Ref<TweenAnimator> animator;
        float delay = 0.0f;
        bool reverse = false;
        bool loop = false;

        static void DescribeFields(Engine::FieldTable<AnimatorInfo>& t) {
            t.Field("animator", &AnimatorInfo::animator);
            t.Field("delay", &AnimatorInfo::delay);
            t.Field("reverse", &AnimatorInfo::reverse);
            t.Field("loop", &AnimatorInfo::loop);
        }
    };

    TweenAnimatorPlayer() = default;
    ~TweenAnimatorPlayer() override;

    static void DescribeFields(Engine::FieldTable<TweenAnimatorPlayer>& t);

    void Play();
    void Stop();

    // Designer settings, for code that builds players (and for tests).
    void SetTimeLayer(TimeLayerType layer) noexcept { _timeLayer = layer; }
    void SetPlayOnEnable(bool value) noexcept { _playOnEnable = value; }
    void SetAnimatorInfos(std::vector<AnimatorInfo> infos) { _animatorInfos = std::move(infos); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> Routine(AnimatorInfo info, Engine::CancellationToken token);
    void CancelRoutines();

    TimeLayerType _timeLayer = TimeLayerType::Application;
    bool _playOnEnable = false;
    std::vector<AnimatorInfo> _animatorInfos;
    Engine::CancellationTokenSource _routines;
};

}  // namespace OrvantaGames::Core::Tween
