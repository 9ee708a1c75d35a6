/*
 * Runs one-off tweens as coroutines: after an optional delay a value travels from start to end,
 * and a small writer lambda puts it on its target as frames pass. Each Async method checks its
 * token, builds the writer and picks a time source; PlayAsync and PlayAsyncTyped then turn the
 * typed writer into a plain rate callback for PlayAsyncInternal, which holds the frame loop. Each
 * AsObservable method wraps its Async twin in TaskObservable::Defer. Targets from Engine::UI run
 * on the engine's delta, the others on a chosen system time layer. Each run keeps its time and
 * direction in its own coroutine.
 */
#include "CoreModule/Scripts/Tween/TweenObservables.h"

#include <cmath>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Task/TaskObservable.h"
#include "CoreModule/Scripts/Tween/CountTextFormat.h"
#include "Engine/Core/Exception.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"

namespace OrvantaGames::Core::Tween {

namespace {

using DeltaTimeFunc = std::function<float()>;

// The delta of a system layer, looked up anew at every call.
DeltaTimeFunc LayerDelta(TimeLayerType type) {
    // The enum value is all that is captured, so a run holds no layer between frames and repeats
    // the lookup at its next delta read.
    return [type] {
        auto layer = TimeSystem::GetSystemTimeLayer(type);
        // The exception comes out of the delta read inside PlayAsyncInternal, not out of
        // LayerDelta itself. By then the start value has been written. A run with neither a delay
        // nor a duration reads no delta and does not get here.
        if (!layer) throw Engine::NullReferenceException("No system time layer for this TimeLayerType.");
        return layer->DeltaTime();
    };
}

// The time source of the tweens on Engine::UI targets. Those methods take no TimeLayerType, so
// their pace comes from the engine's frame delta and not from a system layer.
DeltaTimeFunc EngineDelta() {
    return [] { return Engine::Time::DeltaTime(); };
}

// Adds duration-long passes' worth of wraps: only for a looping run once time reaches the
// duration; PingPong flips the direction at each pass.
void Wrap(float& time, bool& reverse, float duration, Tween::LoopType loopType) {
    // With LoopType::None the time stays at or above the duration, and that is what ends the frame
    // loop in PlayAsyncInternal. A time still below the duration needs no change for any loop
    // type.
    if (loopType == Tween::LoopType::None || time < duration) return;
    // Repeated, not done once, because a single long frame can span several passes: with a
    // duration of 1, a time of 2.25 becomes 1.25 and then 0.25. The duration must be positive
    // here, or the subtraction would never bring the time below it; PlayAsyncInternal sees to that
    // by switching to LoopType::None.
    while (time >= duration) {
        time -= duration;
        // Two passes in one frame flip twice and keep the direction. With a duration of 1, a
        // forward run at 1.25 is left with 0.25 and reversed, which the frame loop reads as a rate
        // of 0.75.
        if (loopType == Tween::LoopType::PingPong) reverse = !reverse;
    }
}

// The engine of every run: advances a rate once per frame and hands it to onNext.
Engine::Task<> PlayAsyncInternal(Engine::CancellationToken token, float delay, float duration,
                                 Tween::EaseType easeType, Tween::LoopType loopType, DeltaTimeFunc deltaTimeFunc,
                                 std::function<void(float)> onNext, std::function<void()> onCompleted) {
    // Comes ahead of the first onNext, so a run whose token is already cancelled leaves its target
    // untouched. This is the one direct check; from here on the token is used by being passed to
    // the frame waits.
    token.ThrowIfCancellationRequested();
    // A loop needs a positive duration to bring the time back below it: without one the run
    // plays a single pass.
    if (duration <= 0.0f) loopType = Tween::LoopType::None;
    // One counter serves twice: it first counts up to the delay, then holds the time within the
    // current pass.
    float time = 0.0f;
    // The first pass runs forward; Wrap is what changes this, and just for PingPong.
    bool reverse = false;
    // Written before the delay is counted, so the target takes its start value at once and is not
    // written again until the delay is over. The 0 is handed over without easing.
    onNext(0.0f);
    // Skipped when the delay is zero or negative. The comparison is made after each wait, so the
    // delay ends on the first frame at which the summed deltas reach it.
    while (time < delay) {
        // The delta is read before the wait, so the time a frame adds shows in the value written
        // after the next resume.
        time += deltaTimeFunc();
        // Each wait is made in a statement of its own and then awaited: g++ 12 destroys the
        // temporaries of a co_await expression twice.
        auto wait = Engine::Yield(Engine::FramePoint::Update, token);
        co_await wait;
    }
    // Keeps what the last frame overshot, so the tween does not start late: a delay of 0.5 with
    // deltas of 0.3 stops at 0.6 and leaves about 0.1 for the first pass. A negative delay starts
    // the run part of the way in: -0.25 with a duration of 1 begins at a rate of 0.25.
    time -= delay;
    // The overshoot may already span whole passes, so it is wrapped before the first rate is
    // taken. Without a loop it may reach the duration, and then the frame loop is skipped and the
    // run goes straight to its end value.
    Wrap(time, reverse, duration, loopType);
    // Without a loop this ends once the time reaches the duration. With one, Wrap keeps the time
    // below the duration, so the loop is left by an exception and the lines after it are not
    // reached. For a zero or negative duration the body is not entered, since the time is at least
    // 0 here, so the division below never sees a zero duration.
    while (time < duration) {
        // The time is below the duration at this point, so the upper bound already holds; the
        // clamp matters if a negative delta takes the time below 0.
        float rate = Engine::Mathf::Clamp01(time / duration);
        // Mirrored before easing, not after, so the way back retraces the values of the way out. A
        // reversed pass at a rate of 0.25 asks the easing for 0.75, the same input as a forward
        // pass at 0.75.
        if (reverse) rate = 1.0f - rate;
        // The easing works between 0 and 1 whatever the tweened type is; PlayAsyncTyped maps the
        // result to real values. With no delay the first round of this loop follows the write of 0
        // above without a wait between them.
        onNext(Extensions::GetValue(easeType, 0.0f, 1.0f, rate));
        // Advances after the write and before the wait, so the first round shows the beginning of
        // the pass. With a duration of 1 and steady deltas of 0.4 the rates are 0, 0.4 and 0.8; at
        // 1.2 the loop ends.
        time += deltaTimeFunc();
        Wrap(time, reverse, duration, loopType);
        // Made and awaited in two statements for the same reason as in the delay loop. The token
        // goes in with each wait, since nothing else in this loop looks at it.
        auto wait = Engine::Yield(Engine::FramePoint::Update, token);
        co_await wait;
    }
    // The loop stops short of a rate of 1, so the end is written here, without easing: a run
    // finishes on its end value whatever the easing returns at 1 and however far the last frame
    // overshot.
    onNext(1.0f);
    // Called after the final write, so the target already has its end value when the callback
    // runs. Looping runs with a positive duration do not get this far.
    onCompleted();
}

// The overload set used by PlayAsyncTyped. A new value type needs its overload above that
// template: these functions are found by ordinary lookup where the template is defined, and
// argument-dependent lookup would search the namespace of the Engine types, not this one.
// Rotations use Slerp, which follows the arc between the two, not a blend of components.
Engine::Quaternion Interpolate(Engine::Quaternion a, Engine::Quaternion b, float r) { return Engine::Quaternion::Slerp(a, b, r); }
// Works in either direction: from 2 to 6 at 0.25 gives 3, and from 6 to 2 gives 5.
float Interpolate(float a, float b, float r) { return a + (b - a) * r; }
// Blends as floats and then cuts the fraction off towards zero, so the result does not round to
// the nearest whole number. From 0 to 10 at 0.37 gives 3.7 and so 3; from -10 to 0 gives -6.3 and
// so -6. Counting up from 0, the end number therefore shows when the rate reaches 1, not shortly
// before.
int32_t Interpolate(int32_t a, int32_t b, float r) {
    float fa = static_cast<float>(a);
    float fb = static_cast<float>(b);
    return static_cast<int32_t>(std::trunc(fa + (fb - fa) * r));
}
// The unclamped forms are enough for the vector types, because PlayAsyncTyped has already brought
// the rate into 0 to 1.
Engine::Vector2 Interpolate(Engine::Vector2 a, Engine::Vector2 b, float r) { return Engine::Vector2::LerpUnclamped(a, b, r); }
Engine::Vector3 Interpolate(Engine::Vector3 a, Engine::Vector3 b, float r) { return Engine::Vector3::LerpUnclamped(a, b, r); }
Engine::Vector4 Interpolate(Engine::Vector4 a, Engine::Vector4 b, float r) { return Engine::Vector4::LerpUnclamped(a, b, r); }

// The typed adapters: int, float, 2D and 3D vectors, 4-component vectors (colours) and
// rotations. The eased rate is clamped, then interpolated from start to end.
template <class T>
Engine::Task<> PlayAsyncTyped(Engine::CancellationToken token, T start, T end, float delay, float duration,
                              Tween::EaseType easeType, Tween::LoopType loopType, DeltaTimeFunc deltaTimeFunc,
                              std::function<void(T)> onNext = nullptr, std::function<void()> onCompleted = nullptr) {
    // PlayAsyncInternal calls both callbacks without a test, and calling an empty std::function
    // throws std::bad_function_call, so a missing one is replaced by a function that does nothing.
    if (!onNext) onNext = [](T) {};
    // The methods below pass no onCompleted, so their runs use this one, and a caller learns of
    // the end from the task itself.
    if (!onCompleted) onCompleted = [] {};
    // Not a coroutine itself: it builds the rate callback and returns the task of
    // PlayAsyncInternal. That coroutine takes its parameters by value, so the callbacks live in
    // its frame and outlast this call.
    return PlayAsyncInternal(
        token, delay, duration, easeType, loopType, std::move(deltaTimeFunc),
        [start, end, onNext = std::move(onNext)](float rate) { onNext(Interpolate(start, end, Engine::Mathf::Clamp01(rate))); },
        std::move(onCompleted));
}

// The channels map in the order r, g, b, a to x, y, z, w. ToColor must keep the same order, as
// each colour goes through both functions on its way to the writer.
Engine::Vector4 ToVector4(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }
Engine::Color ToColor(Engine::Vector4 v) { return {v.x, v.y, v.z, v.w}; }

// The common entry of the public methods. Callers name T, while W is deduced from the writer
// lambda, which must accept a T. Colours take a detour through Vector4; the other types pass
// straight on.
template <class T, class W>
Engine::Task<> PlayAsync(Engine::CancellationToken token, T start, T end, float delay, float duration,
                         Tween::EaseType easeType, Tween::LoopType loopType, DeltaTimeFunc deltaTimeFunc, W writer) {
    // Has to be if constexpr: the branch not taken is then not instantiated for this T. An
    // ordinary if would also build PlayAsyncTyped for Color, and there is no Interpolate overload
    // for it.
    if constexpr (std::is_same_v<T, Engine::Color>) {
        // All four channels, alpha included, are blended with the same rate, and each result is
        // turned back into a Color before the writer sees it.
        return PlayAsyncTyped<Engine::Vector4>(token, ToVector4(start), ToVector4(end), delay, duration, easeType,
                                               loopType, std::move(deltaTimeFunc),
                                               [writer](Engine::Vector4 v) { writer(ToColor(v)); });
    } else {
        return PlayAsyncTyped<T>(token, start, end, delay, duration, easeType, loopType, std::move(deltaTimeFunc),
                                 std::function<void(T)>(writer));
    }
}

}  // namespace

// The pattern of the Async methods below: check the token, wrap the setter in a writer, start the
// run. Overloads of one name are told apart by the type of source.
Engine::Task<> TweenObservables::PlayTweenCameraOrthographicSizeAsync(Engine::Ref<Engine::Camera> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    // Answers an already cancelled token with a cancelled task, before a writer is built or a
    // coroutine started, so the start value is not written.
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Captures by value, because the writer is called on later frames, when the parameters of this
    // call are gone.
    auto writer = [source](float v) {
        source->SetOrthographicSize(v);
    };
    // The layer is named here but first looked up when the run reads a delta.
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenCameraOrthographicSizeAsObservable(Engine::Ref<Engine::Camera> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    // The lambda copies the arguments, and the run starts when Defer calls it, with the token that
    // Defer supplies. The copies are const inside the lambda, so a further call would start a new
    // run from the same values.
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenCameraOrthographicSizeAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenPositionAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken,
    Tween::Space space, Engine::Vector3 start, Engine::Vector3 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The space is tested at each write and stays fixed for the run. World sets the world
    // position; any other value sets the local one. start and end must be given in that same
    // space, as they are not converted.
    auto writer = [source, space](Engine::Vector3 v) {
        if (space == Tween::Space::World) source->SetPosition(v);
        else source->SetLocalPosition(v);
    };
    return PlayAsync<Engine::Vector3>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenPositionAsObservable(Engine::Ref<Engine::Transform> source, Tween::Space space, Engine::Vector3 start,
    Engine::Vector3 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenPositionAsync(source, token, space, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenRotationAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken,
    Tween::Space space, Engine::Quaternion start, Engine::Quaternion end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The values come from Slerp, so start and end are taken as two orientations and the path
    // between them is the arc, unlike the Euler angle tween below.
    auto writer = [source, space](Engine::Quaternion v) {
        if (space == Tween::Space::World) source->SetRotation(v);
        else source->SetLocalRotation(v);
    };
    return PlayAsync<Engine::Quaternion>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenRotationAsObservable(Engine::Ref<Engine::Transform> source, Tween::Space space, Engine::Quaternion start,
    Engine::Quaternion end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenRotationAsync(source, token, space, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenEulerAnglesAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken,
    Tween::Space space, Engine::Vector3 start, Engine::Vector3 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The three angles are blended as plain numbers, with no wrap at 360. From 350 to 10 the
    // halfway value is 180, so the turn goes the long way round; an end of 370 gives 360 halfway
    // and the short way. This also allows turns of more than a full circle, such as 0 to 720,
    // which two quaternions cannot express.
    auto writer = [source, space](Engine::Vector3 v) {
        if (space == Tween::Space::World) source->SetEulerAngles(v);
        else source->SetLocalEulerAngles(v);
    };
    return PlayAsync<Engine::Vector3>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenEulerAnglesAsObservable(Engine::Ref<Engine::Transform> source, Tween::Space space, Engine::Vector3 start,
    Engine::Vector3 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenEulerAnglesAsync(source, token, space, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenScaleAsync(Engine::Ref<Engine::Transform> source, Engine::CancellationToken cancellationToken,
    Engine::Vector3 start, Engine::Vector3 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // There is no Space parameter here: the scale is written as the local scale.
    auto writer = [source](Engine::Vector3 v) {
        source->SetLocalScale(v);
    };
    return PlayAsync<Engine::Vector3>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenScaleAsObservable(Engine::Ref<Engine::Transform> source, Engine::Vector3 start,
    Engine::Vector3 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenScaleAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenAlphaAsync(Engine::Ref<Engine::SpriteRenderer> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The colour is read back at each write and just its alpha replaced, so changes that other
    // code makes to red, green and blue during the run are kept. A copy of the colour taken at the
    // start would undo them.
    auto writer = [source](float v) {
        Engine::Color c = source->GetColor();
        c.a = v;
        source->SetColor(c);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenAlphaAsObservable(Engine::Ref<Engine::SpriteRenderer> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenAlphaAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenColorAsync(Engine::Ref<Engine::SpriteRenderer> source, Engine::CancellationToken cancellationToken,
    Engine::Color start, Engine::Color end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Replaces the whole colour, alpha included. If an alpha tween runs on the same renderer, both
    // write alpha, and the later write in a frame stands.
    auto writer = [source](Engine::Color v) {
        source->SetColor(v);
    };
    return PlayAsync<Engine::Color>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenColorAsObservable(Engine::Ref<Engine::SpriteRenderer> source, Engine::Color start,
    Engine::Color end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenColorAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenAlphaAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Reads the material's current colour at each step, as the SpriteRenderer overload does, so
    // that the other channels survive.
    auto writer = [source](float v) {
        Engine::Color c = source->GetColor();
        c.a = v;
        source->SetColor(c);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenAlphaAsObservable(Engine::Ref<Engine::Material> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenAlphaAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenColorAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken,
    Engine::Color start, Engine::Color end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Writes all four channels on each step, so a colour set on this material by other code lasts
    // until the next write.
    auto writer = [source](Engine::Color v) {
        source->SetColor(v);
    };
    return PlayAsync<Engine::Color>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenColorAsObservable(Engine::Ref<Engine::Material> source, Engine::Color start,
    Engine::Color end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenColorAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenMainTextureOffsetAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken,
    Engine::Vector2 start, Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Suits an endless scroll with LoopType::Loop from 0 to 1: Wrap keeps the remainder, so with a
    // duration of 1 a time of 1.2 goes on at 0.2 and the pace stays even across the seam.
    auto writer = [source](Engine::Vector2 v) {
        source->SetMainTextureOffset(v);
    };
    return PlayAsync<Engine::Vector2>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenMainTextureOffsetAsObservable(Engine::Ref<Engine::Material> source, Engine::Vector2 start,
    Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenMainTextureOffsetAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenMainTextureScaleAsync(Engine::Ref<Engine::Material> source, Engine::CancellationToken cancellationToken,
    Engine::Vector2 start, Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Both axes share one rate, so they start and arrive together even when they cover different
    // distances.
    auto writer = [source](Engine::Vector2 v) {
        source->SetMainTextureScale(v);
    };
    return PlayAsync<Engine::Vector2>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenMainTextureScaleAsObservable(Engine::Ref<Engine::Material> source, Engine::Vector2 start,
    Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenMainTextureScaleAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenBlendWeightAsync(Engine::Ref<Engine::SkinnedMeshRenderer> source, Engine::CancellationToken cancellationToken,
    int32_t index, float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The index is captured once, so a run drives one blend shape; several shapes need several
    // runs. The weight is passed on in the caller's own scale: from 0 to 100, a rate of 0.25
    // writes 25.
    auto writer = [source, index](float v) {
        source->SetBlendShapeWeight(index, v);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenBlendWeightAsObservable(Engine::Ref<Engine::SkinnedMeshRenderer> source, int32_t index, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    // The index travels in the copied arguments along with the range, so the shape is settled when
    // the observable is made, not when the run starts.
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenBlendWeightAsync(source, token, index, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenAnchoredPositionAsync(Engine::Ref<Engine::UI::RectTransform> source, Engine::CancellationToken cancellationToken,
    Engine::Vector2 start, Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    auto writer = [source](Engine::Vector2 v) {
        source->SetAnchoredPosition(v);
    };
    // The first of the runs on EngineDelta. Without a layer to look up, its delta read cannot fail
    // with the missing-layer exception of LayerDelta.
    return PlayAsync<Engine::Vector2>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenAnchoredPositionAsObservable(Engine::Ref<Engine::UI::RectTransform> source, Engine::Vector2 start,
    Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenAnchoredPositionAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenSizeDeltaAsync(Engine::Ref<Engine::UI::RectTransform> source, Engine::CancellationToken cancellationToken,
    Engine::Vector2 start, Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // A size delta is blended per component, so a negative start or end needs no special care.
    auto writer = [source](Engine::Vector2 v) {
        source->SetSizeDelta(v);
    };
    return PlayAsync<Engine::Vector2>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenSizeDeltaAsObservable(Engine::Ref<Engine::UI::RectTransform> source, Engine::Vector2 start,
    Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenSizeDeltaAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenPivotAsync(Engine::Ref<Engine::UI::RectTransform> source, Engine::CancellationToken cancellationToken,
    Engine::Vector2 start, Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The pivot is the one property written; the anchored position is not adjusted along with it
    // here.
    auto writer = [source](Engine::Vector2 v) {
        source->SetPivot(v);
    };
    return PlayAsync<Engine::Vector2>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenPivotAsObservable(Engine::Ref<Engine::UI::RectTransform> source, Engine::Vector2 start,
    Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenPivotAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenAlphaAsync(Engine::Ref<Engine::UI::CanvasGroup> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Sets the group's own alpha directly, so the read and write back of a colour, as in the
    // Graphic overload, is not needed.
    auto writer = [source](float v) {
        source->SetAlpha(v);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenAlphaAsObservable(Engine::Ref<Engine::UI::CanvasGroup> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenAlphaAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenAlphaAsync(Engine::Ref<Engine::UI::Graphic> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // A Graphic has its alpha inside its colour, so the current colour is fetched at each step and
    // written back with the new alpha, keeping the other channels as they are at that moment.
    auto writer = [source](float v) {
        Engine::Color c = source->GetColor();
        c.a = v;
        source->SetColor(c);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenAlphaAsObservable(Engine::Ref<Engine::UI::Graphic> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenAlphaAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenColorAsync(Engine::Ref<Engine::UI::Graphic> source, Engine::CancellationToken cancellationToken,
    Engine::Color start, Engine::Color end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Sets alpha together with the other channels, so start and end must carry the wanted alpha
    // even when just the tint is meant to change.
    auto writer = [source](Engine::Color v) {
        source->SetColor(v);
    };
    return PlayAsync<Engine::Color>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenColorAsObservable(Engine::Ref<Engine::UI::Graphic> source, Engine::Color start,
    Engine::Color end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenColorAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenFillAmountAsync(Engine::Ref<Engine::UI::Image> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // With PingPong, a duration of 2 and a range of 0 to 1, a time of 2.5 wraps to 0.5 in reverse:
    // the rate is 1 - 0.25, and 0.75 goes to the easing.
    auto writer = [source](float v) {
        source->SetFillAmount(v);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenFillAmountAsObservable(Engine::Ref<Engine::UI::Image> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenFillAmountAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenValueAsync(Engine::Ref<Engine::UI::Slider> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The value is written on the caller's scale, so start and end are slider values and not
    // fractions of its range.
    auto writer = [source](float v) {
        source->SetValue(v);
    };
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenValueAsObservable(Engine::Ref<Engine::UI::Slider> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenValueAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenNormalizedPositionAsync(Engine::Ref<Engine::UI::ScrollRect> source, Engine::CancellationToken cancellationToken,
    Engine::Vector2 start, Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // Each step overwrites the scroll position, so one set by other code during the run lasts
    // until the next write.
    auto writer = [source](Engine::Vector2 v) {
        source->SetNormalizedPosition(v);
    };
    return PlayAsync<Engine::Vector2>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenNormalizedPositionAsObservable(Engine::Ref<Engine::UI::ScrollRect> source, Engine::Vector2 start,
    Engine::Vector2 end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenNormalizedPositionAsync(source, token, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenCountTextAsync(Engine::Ref<Engine::UI::Text> source, Engine::CancellationToken cancellationToken,
    std::string format, int32_t start, int32_t end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The format string is copied into the writer, as it is needed at each step. The text is
    // formatted and set on every write, even when the truncated count has not changed since the
    // last one.
    auto writer = [source, format](int32_t v) {
        source->SetText(FormatCount(v, format));
    };
    // Naming int32_t picks the truncating Interpolate, so whole numbers reach FormatCount. With
    // float the writer would still compile, with the conversion to int hidden in the call.
    return PlayAsync<int32_t>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenCountTextAsObservable(Engine::Ref<Engine::UI::Text> source, std::string format, int32_t start,
    int32_t end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    // The format is copied from the capture for each call, so one run does not use up the string
    // that another would need.
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenCountTextAsync(source, token, format, start, end, delay, duration, easeType, loopType);
    });
}

Engine::Task<> TweenObservables::PlayTweenValueAsync(std::function<void(float)> source, Engine::CancellationToken cancellationToken,
    float start, float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // An empty source throws std::bad_function_call at the first write, inside the run. The
    // replacement for a missing onNext in PlayAsyncTyped does not apply, because this wrapping
    // lambda is never empty itself.
    auto writer = [source](float v) {
        source(v);
    };
    // Unlike the Slider overload of the same name, this one runs on a system time layer, since a
    // plain function is not tied to a UI target.
    return PlayAsync<float>(cancellationToken, start, end, delay, duration, easeType, loopType, LayerDelta(timeLayerType), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenValueAsObservable(std::function<void(float)> source, float start,
    float end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType, TimeLayerType timeLayerType) {
    // The function object is copied into the lambda and again into each run, so state that a
    // callable holds by value is separate for each run; state behind a captured pointer or
    // reference is shared.
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenValueAsync(source, token, start, end, delay, duration, easeType, loopType, timeLayerType);
    });
}

Engine::Task<> TweenObservables::PlayTweenCountTextAsync(Engine::Ref<Engine::UI::RichTextLabel> source, Engine::CancellationToken cancellationToken,
    std::string format, int32_t start, int32_t end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    if (cancellationToken.IsCancellationRequested()) return Engine::Task<>::FromCanceled(cancellationToken);
    // The same steps as the Text overload, with a different label type. A change to how counts are
    // shown belongs in both, or in FormatCount, which they share.
    auto writer = [source, format](int32_t v) {
        source->SetText(FormatCount(v, format));
    };
    return PlayAsync<int32_t>(cancellationToken, start, end, delay, duration, easeType, loopType, EngineDelta(), writer);
}

Engine::Rx::Observable<Engine::Rx::Unit> TweenObservables::PlayTweenCountTextAsObservable(Engine::Ref<Engine::UI::RichTextLabel> source, std::string format, int32_t start,
    int32_t end, float delay, float duration, Tween::EaseType easeType, Tween::LoopType loopType) {
    // The type of source settles which PlayTweenCountTextAsync the lambda calls, so this label and
    // Text can share one method name.
    return TaskObservable::Defer([=](Engine::CancellationToken token) {
        return PlayTweenCountTextAsync(source, token, format, start, end, delay, duration, easeType, loopType);
    });
}
}  // namespace OrvantaGames::Core::Tween
