#pragma once

#include <functional>
#include <optional>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Task/CompositeCancellation.h"
#include "CoreModule/Scripts/Tween/EaseType.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace OrvantaGames::Core {

// Covers the screen with a colour and uncovers it again: a full-screen image (the Image on
// the fader's own object, which must have one) on an overlay canvas of its own, whose alpha
// follows a timer on a system time layer, shaped by an ease or a curve. "Fade out" covers
// (the image goes from transparent to the colour), "fade in" uncovers.
//
// States: uncovered (not IsFadeOut, idle, object inactive after a finished fade-in),
// covering (IsFadeOut, timer running), covered (IsFadeOut, idle, full colour) and
// uncovering (not IsFadeOut, timer running, object active).
//
// One fade runs at a time. A later fade that gets past its early returns, or any immediate
// fade, cancels the running fade's wait: superseded by an immediate fade, the earlier caller
// completes normally (the immediate fade signals a finish at once); superseded by a timed
// fade, the earlier caller fails with OperationCanceledException at the next frame-update
// point. A task form completes on its own fade's end or on any finish signal of this fader.
// Cancelling the caller's token fails the call with OperationCanceledException (its wait for
// the finish signal ends at once) and cancels the fade's wait; the fade itself runs on to its
// end (covered, or transparent with the image disabled) without a finish signal, and after a
// cancelled fade-in the object stays active.
//
// The timer advances each frame after all updates (LateUpdate) by the DeltaTime of the
// system layer _timeLayer names; a value naming no system layer throws there.
class ColorFader : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ColorFader")
public:
    using EaseType = Tween::EaseType;

    ColorFader();
    ~ColorFader() override;

    static void DescribeFields(Engine::FieldTable<ColorFader>& t) {
        t.Field("_timeLayer", &ColorFader::_timeLayer);
        t.Field("_canvas", &ColorFader::_canvas);
        t.Field("_canvasOrder", &ColorFader::_canvasOrder);
    }

    // Timed fades have a timer of 0 or more.
    bool IsPlaying() const noexcept { return _timer >= 0.0f; }
    // One unit value at the end of every fade that signals (see the operations).
    Engine::Rx::Observable<Engine::Rx::Unit> OnFadeFinishAsObservable() const { return _fadeFinishSubject; }

    // True from the start of a fade-out until the start of a fade-in.
    bool IsFadeOut() const noexcept { return _isFadeOut; }
    Engine::Color GetColor() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }

    // Covers the screen with color over duration seconds along the ease. Fails at once on a
    // cancelled token. Completes at once when already covered (or being covered) with that
    // exact colour, or with another colour (which then stays); covers at once when duration is
    // 0 or less. Its ease replaces that of a running fade from the next frame, also when it
    // returns early.
    Engine::Task<> FadeOutAsync(Engine::CancellationToken token, Engine::Color color, float duration,
                                EaseType easeType = EaseType::Linear);
    // The same as a cold stream of one unit value; each subscription runs the fade.
    Engine::Rx::Observable<Engine::Rx::Unit> FadeOutAsync(Engine::Color color, float duration,
                                                          EaseType easeType = EaseType::Linear);
    // The stream form shaped by a curve over the fade's progress (0..1).
    Engine::Rx::Observable<Engine::Rx::Unit> FadeOutAsync(Engine::Color color, float duration,
                                                          Engine::AnimationCurve curve);
    // Covers at once: cancels a running fade, then signals a finish.
    void FadeOutImmediate(Engine::Color color);

    // Uncovers over duration seconds. Completes at once when nothing is covered or an
    // uncovering already runs; uncovers at once (FadeInImmediate) when duration is 0 or less.
    Engine::Task<> FadeInAsync(Engine::CancellationToken token, float duration, EaseType easeType = EaseType::Linear);
    Engine::Rx::Observable<Engine::Rx::Unit> FadeInAsync(float duration, EaseType easeType = EaseType::Linear);
    Engine::Rx::Observable<Engine::Rx::Unit> FadeInAsync(float duration, Engine::AnimationCurve curve);
    // Uncovers at once: cancels a running fade, deactivates the fader's object, then signals.
    void FadeInImmediate();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Task<> FadeOutAsync(Engine::CancellationToken token, Engine::Color color, float duration,
                                Engine::AnimationCurve curve);
    Engine::Task<> FadeInAsync(Engine::CancellationToken token, float duration, Engine::AnimationCurve curve);
    // Waits for the first of the next finish signal and the internal fade.
    static Engine::Task<> RaceAsync(Engine::Task<> waitForFinish, Engine::Task<> fade);

    Engine::Task<> FadeOutAsyncInternal(Engine::CancellationToken cancellationToken, Engine::Color color,
                                        float duration);
    Engine::Task<> FadeInAsyncInternal(Engine::CancellationToken cancellationToken, float duration);
    void ApplyImageColor(float rate);
    void SetActive(bool active);
    void SetImageEnableActive(bool active);
    Engine::UI::Image& Image();
    const std::function<bool()>& IsPlayingFunc();
    const std::function<void()>& CancelCurrentFadeAction();

    TimeLayerType _timeLayer = TimeLayerType::Application;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    CanvasOrder _canvasOrder = CanvasOrder::SystemFade;
    Engine::Ref<Engine::UI::Image> _image;
    float _timer = 0.0f;
    float _duration = 0.0f;
    Engine::Rx::Subject<Engine::Rx::Unit> _fadeFinishSubject;
    CompositeCancellation _fadeCancellation;
    EaseType _easeType = EaseType::Linear;
    std::optional<Engine::AnimationCurve> _curve;
    std::function<bool()> _isPlayingFunc;
    std::function<void()> _cancelCurrentFadeAction;
    bool _isFadeOut = false;
    Engine::Color _color;
};

}  // namespace OrvantaGames::Core
