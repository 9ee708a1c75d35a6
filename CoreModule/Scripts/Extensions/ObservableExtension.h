#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/DateTime/TimeSpan.h"
#include "CoreModule/Scripts/System/IReadOnlyTimeLayer.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"

namespace OrvantaGames::Core {

// Awaitable playback of timeline players, and streams timed on time layers.
//
// Playback: PlayAsync plays the animator (TweenAnimator::Play) and ResumeAsync resumes it
// (TweenAnimator::Resume); both then complete once the animator is no longer playing,
// tested at each frame's update point from the next one on. A token that is already
// cancelled fails the call at once without touching the animator. While the run waits,
// cancelling its token stops the animator where it stands (Stop), and the task fails with
// OperationCanceledException at the next update point. When the run ends, in every way, the
// registration on the token is removed, so a later cancellation of the same token leaves
// the animator alone. An animator that is destroyed counts as no longer playing and is never
// touched again. The stream forms run the task form per subscription (TaskObservable::Defer):
// one Unit when the play has ended, then completion; disposing first stops the animator.
//
// Time sources of the timed streams: a delta function (seconds of this frame), a time layer
// (its DeltaTime each frame), or a system layer type (looked up again on every tick, a value
// naming no layer fails the stream on its first tick). Every timed stream is cold: its state
// belongs to one subscription. Ticks come from the per-frame tick stream, never at
// subscription. Float seconds are turned into whole milliseconds, rounded to the nearest.
class ObservableExtension {
public:
    ObservableExtension() = delete;

    using DeltaTimeFunc = std::function<float()>;
    using TimeLayerHandle = std::shared_ptr<IReadOnlyTimeLayer>;

    // --- playback ---
    static Engine::Task<> PlayAsync(Engine::Ref<Tween::TweenAnimator> source, Engine::CancellationToken cancellationToken,
                                    bool reverses = false, bool loops = false, float offsetTime = 0.0f);
    static Engine::Rx::Observable<Engine::Rx::Unit> PlayAsync(Engine::Ref<Tween::TweenAnimator> source, bool reverses = false,
                                                              bool loops = false, float offsetTime = 0.0f);
    static Engine::Task<> ResumeAsync(Engine::Ref<Tween::TweenAnimator> source, Engine::CancellationToken cancellationToken,
                                      bool reverses = false, bool loops = false);
    static Engine::Rx::Observable<Engine::Rx::Unit> ResumeAsync(Engine::Ref<Tween::TweenAnimator> source, bool reverse = false,
                                                                bool loop = false);

    // --- per-frame deltas ---
    // Each tick, the layer's DeltaTime.
    static Engine::Rx::Observable<float> EveryUpdate(TimeLayerHandle timeLayer);
    // The same on a system layer, looked up once, when the stream is made.
    static Engine::Rx::Observable<float> EveryUpdate(TimeLayerType timeLayerType);

    // --- one-shot timers: 1 once the due time has run down (at the first tick when it is 0
    // or less), then completion ---
    static Engine::Rx::Observable<int64_t> Timer(DeltaTimeFunc deltaTimeFunc, TimeSpan dueTime);
    static Engine::Rx::Observable<int64_t> Timer(DeltaTimeFunc deltaTimeFunc, float dueTimeSecond);
    static Engine::Rx::Observable<int64_t> Timer(TimeLayerHandle timeLayer, TimeSpan dueTime);
    static Engine::Rx::Observable<int64_t> Timer(TimeLayerHandle timeLayer, float dueTimeSecond);
    static Engine::Rx::Observable<int64_t> Timer(TimeLayerType timeLayerType, TimeSpan dueTime);
    static Engine::Rx::Observable<int64_t> Timer(TimeLayerType timeLayerType, float dueTimeSecond);

    // --- periodic timers: 1, 2, 3 … once the due time has run down and then each period,
    // at most one value per tick (a frame longer than the period leaves a shortfall that the
    // next ticks pay back, one value each). Never completes. ---
    static Engine::Rx::Observable<int64_t> Timer(DeltaTimeFunc deltaTimeFunc, TimeSpan dueTime, TimeSpan period);
    static Engine::Rx::Observable<int64_t> Timer(TimeLayerHandle timeLayer, TimeSpan dueTime, TimeSpan period);
    static Engine::Rx::Observable<int64_t> Timer(TimeLayerType timeLayerType, TimeSpan dueTime, TimeSpan period);
    // The periodic timer with the period as its due time.
    static Engine::Rx::Observable<int64_t> Interval(DeltaTimeFunc deltaTimeFunc, TimeSpan period);
    static Engine::Rx::Observable<int64_t> Interval(DeltaTimeFunc deltaTimeFunc, float periodSecond);
    static Engine::Rx::Observable<int64_t> Interval(TimeLayerHandle timeLayer, TimeSpan period);
    static Engine::Rx::Observable<int64_t> Interval(TimeLayerHandle timeLayer, float periodSecond);
    static Engine::Rx::Observable<int64_t> Interval(TimeLayerType timeLayerType, TimeSpan period);
    static Engine::Rx::Observable<int64_t> Interval(TimeLayerType timeLayerType, float periodSecond);

    // --- delay: every value of the source again once its own one-shot timer of dueTime has
    // fired (values are delayed independently); a failure passes at once; the completion
    // passes once every pending value has been delivered ---
    template <class T>
    static Engine::Rx::Observable<T> Delay(Engine::Rx::Observable<T> source, DeltaTimeFunc deltaTimeFunc, TimeSpan dueTime);
    template <class T>
    static Engine::Rx::Observable<T> Delay(Engine::Rx::Observable<T> source, TimeLayerHandle timeLayer, TimeSpan dueTime);
    template <class T>
    static Engine::Rx::Observable<T> Delay(Engine::Rx::Observable<T> source, TimeLayerType timeLayerType, TimeSpan dueTime);

    // While the button is held longer than seconds (timed on the engine's scaled clock):
    // each tick, the time held beyond that threshold (the first value is one frame's scaled
    // delta). A release ends the current press at once; the stream re-arms for the next one
    // and completes when the button's object is destroyed.
    static Engine::Rx::Observable<float> OnTappingAsObservable(Engine::Ref<Engine::UI::Button> button, float seconds = 0.4f);

    // The time left until the deadline: the exact remaining time at subscription, then each
    // whole second reached (a skipped second is not emitted on its own), ending with zero
    // and completion. A deadline not later than now gives one zero span and completion.
    static Engine::Rx::Observable<TimeSpan> CountDownAsObservable(OrvantaTime period);

private:
    static DeltaTimeFunc LayerDelta(TimeLayerHandle timeLayer);
    static DeltaTimeFunc SystemLayerDelta(TimeLayerType timeLayerType);
    static TimeSpan FromSeconds(float seconds);
    template <class T>
    static Engine::Rx::Observable<T> DelayCore(Engine::Rx::Observable<T> source, DeltaTimeFunc deltaTimeFunc, TimeSpan dueTime);
};

}  // namespace OrvantaGames::Core

#include "CoreModule/Scripts/Extensions/ObservableExtensionDelay.h"
