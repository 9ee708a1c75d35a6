#pragma once

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/Volume.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// Fades the weight of a post-process volume along two curves: the weight is the fade-out
// curve at the fade's progress while fading out, the fade-in curve at the progress while
// fading in (the progress runs 0 to 1 either way; with the default curves the fade-in goes
// from 1 to 0). The timer advances each frame after all updates by the DeltaTime of the
// system layer _timeLayer names.
//
// A fade is a cold stream: subscribing starts it (ending a running one, whose stream then
// completes without a value) and the stream gives one unit value at the first per-frame tick
// after the fade has ended, then completes. Disposing the subscription ends the watch, not
// the fade. A negative duration ends the fade at once: the end weight is applied and the
// value and completion are delivered inside Subscribe.
class PostProcessFader : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.PostProcessFader")
public:
    PostProcessFader() = default;

    static void DescribeFields(Engine::FieldTable<PostProcessFader>& t) {
        t.Field("_timeLayer", &PostProcessFader::_timeLayer);
        t.Field("_postVolume", &PostProcessFader::_postVolume);
        t.Field("_fadeInCurve", &PostProcessFader::_fadeInCurve);
        t.Field("_fadeOutCurve", &PostProcessFader::_fadeOutCurve);
    }

    bool IsPlaying() const noexcept { return _timer >= 0.0f; }
    bool IsFadeOut() const noexcept { return _isFadeOut; }

    Engine::Rx::Observable<Engine::Rx::Unit> FadeOutAsync(float duration);
    Engine::Rx::Observable<Engine::Rx::Unit> FadeInAsync(float duration);
    // End any fade and put the weight at once at the curve's value at 1.
    void FadeOutImmediate();
    void FadeInImmediate();

protected:
    // Replaces a curve with fewer than two keys by its default (fade-out (0, 0) to (1, 1),
    // fade-in (0, 1) to (1, 0), flat tangents), then rests uncovered at the fade-in's end.
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Rx::Observable<Engine::Rx::Unit> FadeAsync(bool fadeOut, float duration);
    void Immediate(bool fadeOut);
    void ApplyWeight(float rate);

    TimeLayerType _timeLayer = TimeLayerType::Application;
    Engine::Ref<Engine::Volume> _postVolume;
    Engine::AnimationCurve _fadeInCurve;
    Engine::AnimationCurve _fadeOutCurve;
    float _timer = -1.0f;
    float _duration = 0.0f;
    Engine::Rx::Subject<Engine::Rx::Unit> _cancelSubject;
    bool _isFadeOut = false;
};

}  // namespace OrvantaGames::Core
