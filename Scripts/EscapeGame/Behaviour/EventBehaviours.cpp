// The world's answers to a solved mystery: scripted events, object-set swaps and looping
// tween sequences.
#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAll.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/EscapeGame/Behaviour/BehaviourSupport.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveActivateBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveAnimatorBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveEventBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/TweenAnimatorSequencer.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveActivateBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveAnimatorBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveEventBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TweenAnimatorSequencer)

namespace OrvantaGames::Brimwald {

namespace {

using SolvedMysteryInfo = BrimwaldGameSystem::SolvedMysteryInfo;
using Core::DisposableExtensions;

using detail::Self;

}  // namespace

// ---- event --------------------------------------------------------------------------------

bool InteractiveEventBehaviour::CheckActive() const { return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType); }

// A solved _applyIgnoreMysteryType switches the event off before Decide: nothing is subscribed and
// the tween is left as it stands.
void InteractiveEventBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    if (_applyIgnoreMysteryType != Constants::MysteryType::None && IsSolvedMystery(_applyIgnoreMysteryType)) {
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    Decide();
}

// Picks the stage from the solved state: finished, waiting for the premise, or waiting for the
// mystery itself. It can run twice, first subscribing to the premise and then, once that is
// announced, to the mystery. Each subscription takes a single announcement, so the earlier one has
// ended and the stages do not pile up.
void InteractiveEventBehaviour::Decide() {
    const bool premise = IsClearedPremiseMystery();
    if (premise && IsSolvedMystery(_mysteryType)) {
        Core::Extensions::ChangeActive(Self(this), false);
        // The finished pose uses the opposite flag to the waiting pose: with _reverse false, a
        // solved event resets with true and an open one with false. The immediate path never
        // waits, so the empty token is enough.
        ApplyAsync(true, !_reverse, {}).Forget();
        return;
    }
    Core::Extensions::ChangeActive(Self(this), true);
    ApplyAsync(true, _reverse, {}).Forget();
    if (!premise) {
        // Decide reads the premise afresh, so the solved state has to be recorded before the
        // announcement goes out; otherwise this branch would only subscribe again and miss its
        // moment.
        DisposableExtensions::AddTo(detail::FirstSolvedOf(PremiseMysteryType()).Subscribe([this](const SolvedMysteryInfo&) {
            Decide();
        }), SetupDisposable());
        return;
    }
    DisposableExtensions::AddTo(Core::StreamExtensions::SubscribeAwait<SolvedMysteryInfo>(
                                    detail::FirstSolvedOf(_mysteryType),
                                    [this](Engine::CancellationToken token) { return OnSolvedAsync(token); }),
                                SetupDisposable());
}

Engine::Task<> InteractiveEventBehaviour::OnSolvedAsync(Engine::CancellationToken token) {
    // Held through the animation and the notification below, and released when the coroutine ends,
    // however it ends.
    detail::SequenceScope sequence;
    co_await ApplyAsync(false, _reverse, token);
    if (_eventTriggerType == Constants::EventTriggerType::None) co_return;
    if (auto messages = Core::GlobalMessageSystem::Instance()) {
        // The Event status is still requested at this point. InteractiveActivateBehaviour answers
        // this notification by waiting for that status to end, so its objects change after the
        // sequence, not during it.
        messages->Notify(std::make_shared<BrimwaldGameSystem::EventTriggerNotification>(_eventTriggerType));
    }
}

// Either sets the tween's pose on the spot, or plays tween, sound and camera side by side and
// finishes with the slowest. With _tweenDelay 0 and _eventDelay 1 the tween starts at once, and
// sound and camera follow one second later.
Engine::Task<> InteractiveEventBehaviour::ApplyAsync(bool immediate, bool reverse, Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (immediate) {
        if (_tweenAnimator) _tweenAnimator->ResetAll(reverse);
        co_return;
    }
    // The list is a member reused by each run, so tasks left from an earlier one must go before
    // new ones are added.
    _waitTask.clear();
    if (_tweenAnimator) _waitTask.push_back(PlayTweenAsync(token, _tweenDelay, reverse));
    // The sound's result is dropped so that it fits the list of plain tasks, and it shares the
    // camera's delay.
    _waitTask.push_back(detail::IgnoreResult(PlayOwnSeAsync(token, _eventDelay)));
    _waitTask.push_back(PlayEventAsync(token, _eventDelay));
    co_await Engine::WhenAll(_waitTask);
}

Engine::Task<> InteractiveEventBehaviour::PlayEventAsync(Engine::CancellationToken token, float delay) {
    token.ThrowIfCancellationRequested();
    // A delay of zero or less skips the wait altogether, so the camera starts without giving up a
    // frame.
    if (detail::IsPositiveDelay(delay)) co_await Engine::Delay(delay, token);
    auto cameras = CameraManager::Instance();
    // Without a camera manager the event simply has no camera part; the tween and the sound still
    // run.
    if (!cameras) co_return;
    co_await cameras->PlayEventCameraAsync(token, _eventCameraType);
}

Engine::Task<> InteractiveEventBehaviour::PlayTweenAsync(Engine::CancellationToken token, float delay, bool reverse) {
    token.ThrowIfCancellationRequested();
    if (detail::IsPositiveDelay(delay)) co_await Engine::Delay(delay, token);
    // ApplyAsync queues this task only when there is a tween animator, so it is not tested again
    // here.
    co_await Core::ObservableExtension::ResumeAsync(_tweenAnimator, token, reverse);
}

// ---- activate -----------------------------------------------------------------------------

bool InteractiveActivateBehaviour::CheckActive() const {
    return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType);
}

// The two lists are always switched in opposite directions, so exactly one set shows once this has
// run, provided no object is in both.
void InteractiveActivateBehaviour::ApplyObject(bool clear) {
    detail::SetAllActive(_activeInNotClear, !clear);
    detail::SetAllActive(_activeInClear, clear);
}

void InteractiveActivateBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    Decide();
}

// Follows the same stages as the event behaviour, but the last one has two forms: with an event
// trigger the swap waits for that trigger's notification, without one for the mystery's own
// announcement.
void InteractiveActivateBehaviour::Decide() {
    const bool premise = IsClearedPremiseMystery();
    if (premise && IsSolvedMystery(_mysteryType)) {
        Core::Extensions::ChangeActive(Self(this), false);
        // A mystery solved earlier shows its result at once, without waiting for an event and
        // without sound.
        ApplyObject(true);
        return;
    }
    Core::Extensions::ChangeActive(Self(this), true);
    ApplyObject(false);
    if (!premise) {
        // When the premise is announced the stage is chosen again, and by then the mystery itself
        // may turn out to be solved already.
        DisposableExtensions::AddTo(detail::FirstSolvedOf(PremiseMysteryType()).Subscribe([this](const SolvedMysteryInfo&) {
            Decide();
        }), SetupDisposable());
        return;
    }
    if (_eventTriggerType != Constants::EventTriggerType::None) {
        auto messages = Core::GlobalMessageSystem::Instance();
        // With a trigger set but no message system there is nothing to wait for, and the objects
        // stay in their unsolved state until the next setup.
        if (!messages) return;
        const auto trigger = _eventTriggerType;
        DisposableExtensions::AddTo(
            Core::StreamExtensions::SubscribeAwait<std::shared_ptr<Core::IMessage>>(
                messages->NotifyMessageAsObservable(),
                [this, trigger](Engine::CancellationToken token, std::shared_ptr<Core::IMessage> message) -> Engine::Task<> {
                    auto* notification = dynamic_cast<BrimwaldGameSystem::EventTriggerNotification*>(message.get());
                    // The stream carries messages of every kind, and the cast gives null for other
                    // types and for an empty message. Those, and other triggers, get a finished
                    // task so that the stream moves straight on.
                    if (!notification || notification->EventTriggerType() != trigger) return Engine::Task<>::CompletedTask();
                    return ApplyWhenEventEndsAsync(token);
                }),
            SetupDisposable());
        return;
    }
    DisposableExtensions::AddTo(Core::StreamExtensions::SubscribeAwait<SolvedMysteryInfo>(
                                    detail::FirstSolvedOf(_mysteryType),
                                    [this](Engine::CancellationToken token) { return ApplyWhenEventEndsAsync(token); }),
                                SetupDisposable());
}

// Puts off the swap while the game is in the Event status, so the objects do not change under a
// running sequence. Without a game system no event counts as running and the swap goes ahead.
Engine::Task<> InteractiveActivateBehaviour::ApplyWhenEventEndsAsync(Engine::CancellationToken token) {
    auto eventRuns = [] {
        auto gameSystem = detail::CurrentGameSystem();
        return gameSystem && gameSystem->CurrentGameStatus().Value() == Constants::GameStatus::Event;
    };
    co_await Engine::WaitWhile(eventRuns, token);
    ApplyObject(true);
    // Not awaited, so the handler is done once the objects are swapped and does not last as long
    // as the sound.
    PlayOwnSeAsync(token, 0.0f).Forget();
}

// ---- animator -----------------------------------------------------------------------------

bool InteractiveAnimatorBehaviour::CheckActive() const {
    return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType);
}

// The animation follows the camera, not the mystery: it runs while the camera shows the cut named
// by _cameraCut and is reset on any other cut.
void InteractiveAnimatorBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    Core::Extensions::ChangeActive(Self(this), true);
    auto cameras = CameraManager::Instance();
    if (!cameras) return;
    DisposableExtensions::AddTo(cameras->CurrentCamera().Subscribe([this](const Engine::Ref<CameraCut>& cut) {
        if (!_animatorSequencer) return;
        // No current cut counts as a different one, so the animation is reset then too.
        if (!cut || cut->CameraCutType() != _cameraCut) {
            _animatorSequencer->ResetAnimation();
        } else {
            _animatorSequencer->StartAnimation();
        }
    }), SetupDisposable());
}

// ---- sequencer ----------------------------------------------------------------------------

void TweenAnimatorSequencer::StartAnimation() {
    // Cleared before the new token is taken, so that starting again ends the earlier run without
    // touching the new one.
    _animationCancellation.Clear();
    PlayAnimationAsync(_animationCancellation.Token()).Forget();
}

void TweenAnimatorSequencer::ResetAnimation() {
    // The run is stopped before the animators are reset, since one still going would move them out
    // of the start pose again.
    _animationCancellation.Clear();
    for (const auto& animator : _tweenAnimators) {
        if (animator) animator->ResetAll(false);
    }
}

// Plays the animators one after another, PassCount times over, and then ends until StartAnimation
// is called again. The pause _interval follows each animator, the last one included, and PassPause
// comes on top: three animators with an interval of 0.5 give 1.5 seconds of pauses per pass plus
// PassPause.
Engine::Task<> TweenAnimatorSequencer::PlayAnimationAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The list and the pause are read once: the run plays what it started with.
    const auto animators = _tweenAnimators;
    const float interval = _interval;
    for (int32_t pass = 0; pass < PassCount; ++pass) {
        for (const auto& animator : animators) {
            co_await Core::ObservableExtension::PlayAsync(animator, token);
            // An interval of zero or less goes straight on to the next animator.
            if (interval > 0.0f) co_await Engine::Delay(interval, token);
        }
        co_await Engine::Delay(PassPause, token);
    }
}

}  // namespace OrvantaGames::Brimwald
