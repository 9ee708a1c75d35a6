#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Tween/EaseType.h"
#include "CoreModule/Scripts/Tween/Function/Space.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace OrvantaGames::Core::Tween {

// One-shot tweens of one property (or of a value callback) from start to end over duration
// seconds after delay seconds, along an ease and with a loop type. No component is added.
//
// Every member has a task form (…Async) and a cold stream form (…AsObservable) made with
// TaskObservable::Defer: each subscription runs once with its own cancellation and emits one
// Unit when the end value has been applied; disposing it cancels the run.
//
// One run, frame by frame:
//   - during the call: a token that is already cancelled ends the task as cancelled with
//     nothing written; otherwise the start value is written (so a missing target fails the
//     task at once);
//   - delay: each frame the delta is added to the run's time, then the run waits for the next
//     update point; the seconds by which the last delay frame overran stay in the time;
//   - tween: while time < duration the value at the eased rate (time / duration, mirrored on
//     the backward legs of PingPong) is written, the delta is added, the time wraps by the
//     duration when looping, and the run waits for the next update point; the call's own frame
//     counts, since the first delta is read during the call;
//   - end: the end value is written and the task completes. Loop and PingPong never get
//     there; they run until cancelled. A looping run whose duration is 0 or less plays a
//     single pass instead.
// The eased rate is clamped to 0..1 before interpolation, so overshooting curves stop at
// start and end. Ints interpolate as floats and truncate toward zero; rotations slerp.
// Layer-timed members read TimeLayer::DeltaTime of their system layer anew each frame (a
// value naming no layer fails the run at its first delta); the others read the engine's
// scaled frame delta. A writer that fails (a destroyed target, a throwing callback) fails
// the run with its exception; cancellation ends it at the next update point, leaving the
// last value written.
class TweenObservables {
public:
    TweenObservables() = delete;

    // orthographic size; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenCameraOrthographicSizeAsync(Engine::Ref<Engine::Camera> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenCameraOrthographicSizeAsObservable(Engine::Ref<Engine::Camera> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // world position (Space::World) or local position (any other value); time of the layer timeLayerType.
    static Engine::Task<> PlayTweenPositionAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken, Tween::Space space, Engine::Vector3 start, Engine::Vector3 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenPositionAsObservable(Engine::Ref<Engine::Transform> source, Tween::Space space, Engine::Vector3 start, Engine::Vector3 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // world or local rotation; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenRotationAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken, Tween::Space space, Engine::Quaternion start, Engine::Quaternion end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenRotationAsObservable(Engine::Ref<Engine::Transform> source, Tween::Space space, Engine::Quaternion start, Engine::Quaternion end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // world or local Euler angles in degrees (not wrapped); time of the layer timeLayerType.
    static Engine::Task<> PlayTweenEulerAnglesAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken, Tween::Space space, Engine::Vector3 start, Engine::Vector3 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenEulerAnglesAsObservable(Engine::Ref<Engine::Transform> source, Tween::Space space, Engine::Vector3 start, Engine::Vector3 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // local scale; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenScaleAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken, Engine::Vector3 start, Engine::Vector3 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenScaleAsObservable(Engine::Ref<Engine::Transform> source, Engine::Vector3 start, Engine::Vector3 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // alpha of its colour (red, green and blue are read anew each frame); time of the layer timeLayerType.
    static Engine::Task<> PlayTweenAlphaAsync(Engine::Ref<Engine::SpriteRenderer> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenAlphaAsObservable(Engine::Ref<Engine::SpriteRenderer> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // colour; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenColorAsync(Engine::Ref<Engine::SpriteRenderer> source, Engine::CancellationToken cancellationToken, Engine::Color start, Engine::Color end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenColorAsObservable(Engine::Ref<Engine::SpriteRenderer> source, Engine::Color start, Engine::Color end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // alpha of its main colour; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenAlphaAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenAlphaAsObservable(Engine::Ref<Engine::Material> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // main colour; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenColorAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken, Engine::Color start, Engine::Color end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenColorAsObservable(Engine::Ref<Engine::Material> source, Engine::Color start, Engine::Color end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // main texture offset; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenMainTextureOffsetAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenMainTextureOffsetAsObservable(Engine::Ref<Engine::Material> source, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // main texture scale; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenMainTextureScaleAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenMainTextureScaleAsObservable(Engine::Ref<Engine::Material> source, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // weight of blend shape index; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenBlendWeightAsync(Engine::Ref<Engine::SkinnedMeshRenderer> source, Engine::CancellationToken cancellationToken, int32_t index, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenBlendWeightAsObservable(Engine::Ref<Engine::SkinnedMeshRenderer> source, int32_t index, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // anchored position; engine scaled time.
    static Engine::Task<> PlayTweenAnchoredPositionAsync(Engine::Ref<Engine::UI::RectTransform> source, Engine::CancellationToken cancellationToken, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenAnchoredPositionAsObservable(Engine::Ref<Engine::UI::RectTransform> source, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // size delta; engine scaled time.
    static Engine::Task<> PlayTweenSizeDeltaAsync(Engine::Ref<Engine::UI::RectTransform> source, Engine::CancellationToken cancellationToken, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenSizeDeltaAsObservable(Engine::Ref<Engine::UI::RectTransform> source, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // pivot; engine scaled time.
    static Engine::Task<> PlayTweenPivotAsync(Engine::Ref<Engine::UI::RectTransform> source, Engine::CancellationToken cancellationToken, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenPivotAsObservable(Engine::Ref<Engine::UI::RectTransform> source, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // alpha; engine scaled time.
    static Engine::Task<> PlayTweenAlphaAsync(Engine::Ref<Engine::UI::CanvasGroup> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenAlphaAsObservable(Engine::Ref<Engine::UI::CanvasGroup> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // alpha of its colour; engine scaled time.
    static Engine::Task<> PlayTweenAlphaAsync(Engine::Ref<Engine::UI::Graphic> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenAlphaAsObservable(Engine::Ref<Engine::UI::Graphic> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // colour; engine scaled time.
    static Engine::Task<> PlayTweenColorAsync(Engine::Ref<Engine::UI::Graphic> source, Engine::CancellationToken cancellationToken, Engine::Color start, Engine::Color end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenColorAsObservable(Engine::Ref<Engine::UI::Graphic> source, Engine::Color start, Engine::Color end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // fill amount; engine scaled time.
    static Engine::Task<> PlayTweenFillAmountAsync(Engine::Ref<Engine::UI::Image> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenFillAmountAsObservable(Engine::Ref<Engine::UI::Image> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // value; engine scaled time.
    static Engine::Task<> PlayTweenValueAsync(Engine::Ref<Engine::UI::Slider> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenValueAsObservable(Engine::Ref<Engine::UI::Slider> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // normalised scroll position; engine scaled time.
    static Engine::Task<> PlayTweenNormalizedPositionAsync(Engine::Ref<Engine::UI::ScrollRect> source, Engine::CancellationToken cancellationToken, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenNormalizedPositionAsObservable(Engine::Ref<Engine::UI::ScrollRect> source, Engine::Vector2 start, Engine::Vector2 end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // text: the value formatted with format (FormatCount); engine scaled time.
    static Engine::Task<> PlayTweenCountTextAsync(Engine::Ref<Engine::UI::Text> source, Engine::CancellationToken cancellationToken, std::string format, int32_t start, int32_t end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenCountTextAsObservable(Engine::Ref<Engine::UI::Text> source, std::string format, int32_t start, int32_t end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);

    // calls source with the value; time of the layer timeLayerType.
    static Engine::Task<> PlayTweenValueAsync(std::function<void(float)> source, Engine::CancellationToken cancellationToken, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenValueAsObservable(std::function<void(float)> source, float start, float end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None, TimeLayerType timeLayerType = TimeLayerType::Application);

    // text: the value formatted with format (FormatCount); engine scaled time.
    static Engine::Task<> PlayTweenCountTextAsync(Engine::Ref<Engine::UI::RichTextLabel> source, Engine::CancellationToken cancellationToken, std::string format, int32_t start, int32_t end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayTweenCountTextAsObservable(Engine::Ref<Engine::UI::RichTextLabel> source, std::string format, int32_t start, int32_t end,
        float delay, float duration, Tween::EaseType easeType = Tween::EaseType::Linear, Tween::LoopType loopType = Tween::LoopType::None);
};

}  // namespace OrvantaGames::Core::Tween
