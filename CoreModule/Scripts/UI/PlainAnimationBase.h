#pragma once

#include <memory>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/System/TimeLayer.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Brimwald {

// A 0-to-1 animation over Duration seconds of a system time layer, advanced once per frame
// while it plays. Subclasses show the rate through the three hooks.
//
// A play that starts while one runs first finishes the running one as its own end does (rate
// exactly 1, or 0 when it plays reversed, OnFinishInternal, time back at 0) and then starts
// from there, so every play runs its whole duration and reaches its own end.
class PlainAnimationBase : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.PlainAnimationBase")

public:
    static void DescribeFields(Engine::FieldTable<PlainAnimationBase>& t) {
        t.Field("_duration", &PlainAnimationBase::_duration);
        t.Field("_timeLayerType", &PlainAnimationBase::_timeLayerType);
    }

    float Duration() const noexcept { return _duration; }
    bool IsPlaying() const noexcept { return _playing; }
    bool IsReverse() const noexcept { return _reverse; }
    float CurrentTime() const noexcept { return _currentTime; }
    float CurrentRate() const noexcept { return _currentRate; }

    // Nothing when Duration is 0 or less. Needs the time system (its system layer of the
    // animation's type).
    void Play(bool reverse);

protected:
    PlainAnimationBase() = default;

    virtual void OnPlayInternal() {}
    virtual void OnFinishInternal() {}
    // The base step: adds the delta; at Duration or beyond the play ends (rate 1, or 0 when
    // reversed; time 0; OnFinishInternal); otherwise the rate follows the time.
    virtual void OnUpdateInternal(float deltaTime);

    void Update() override;

    float _duration = 0.2f;
    Core::TimeLayerType _timeLayerType = Core::TimeLayerType::Application;

private:
    void Finish();

    float _currentTime = 0.0f;
    float _currentRate = 0.0f;
    bool _playing = false;
    bool _reverse = false;
    std::shared_ptr<Core::TimeLayer> _timeLayer;
};

}  // namespace OrvantaGames::Brimwald
