// World behaviours that sound and move: a sound bound to its object's cut, a tween played
// when a mystery is solved.
#include <optional>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/EscapeGame/Behaviour/BehaviourSupport.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveSoundBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveTweenBehaviour.h"

// Ties a sound and a tween to the state of the mysteries. The sound starts and stops with the
// activation calls of its object and is reconsidered at each solved announcement; since starting
// is asynchronous, a flag and a cancellation guard the time before a play handle exists. The tween
// is placed by Decide, which then waits for the premise or for the mystery itself, and
// OnSolvedAsync plays the movement when the latter is announced.
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveSoundBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveTweenBehaviour)

namespace OrvantaGames::Brimwald {

namespace {

using SolvedMysteryInfo = BrimwaldGameSystem::SolvedMysteryInfo;
using Core::DisposableExtensions;

using detail::Self;

}  // namespace

// ---- sound --------------------------------------------------------------------------------

void InteractiveSoundBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    // Ending the pass (clean-up or destruction) also drops a start still waiting.
    DisposableExtensions::AddTo(Engine::Disposable::Create([this] { _startCancellation.Clear(); }), SetupDisposable());
    // A solve can change what IsSeActive returns. PlaySe ignores a sound already running, so
    // repeated announcements do not restart it.
    DisposableExtensions::AddTo(detail::SolvedAnnouncements().Subscribe([this](const SolvedMysteryInfo&) {
        if (!IsActive()) return;
        if (IsSeActive()) {
            PlaySe();
        } else {
            StopSe();
        }
    }), SetupDisposable());
}

void InteractiveSoundBehaviour::OnActivate() {
    InteractiveBehaviour::OnActivate();
    if (IsSeActive()) PlaySe();
}

void InteractiveSoundBehaviour::OnDeactivate() {
    InteractiveBehaviour::OnDeactivate();
    StopSe();
}

void InteractiveSoundBehaviour::PlaySe() {
    // While a start is pending the handle is still empty and IsPlaying cannot show it, so
    // _starting keeps a second call from launching another sound.
    if (_starting || _audioSource.IsPlaying()) return;
    _audioSource = {};
    StartAsync(_startCancellation.Token()).Forget();
}

Engine::Task<> InteractiveSoundBehaviour::StartAsync(Engine::CancellationToken token) {
    Engine::Ref<InteractiveSoundBehaviour> self(this);
    _starting = true;
    // Resets the flag on every way out, including an exception from the awaited start; a flag left
    // set would block later PlaySe calls.
    struct EndStart {
        Engine::Ref<InteractiveSoundBehaviour> self;
        ~EndStart() {
            if (self) self->_starting = false;
        }
    } endStart{self};
    auto play = co_await PlayOwnSeAsync(token, 0.0f);
    // The object may have been destroyed during the wait, so the reference is tested before the
    // handle is stored.
    if (self) _audioSource = play;
}

void InteractiveSoundBehaviour::StopSe() {
    // Comes before the playing test, because a start still waiting has no handle to stop and can
    // only be cancelled.
    _startCancellation.Clear();
    if (!_audioSource.IsPlaying()) return;
    auto play = _audioSource;
    _audioSource = {};
    play.Stop();
}

// ---- tween --------------------------------------------------------------------------------

bool InteractiveTweenBehaviour::CheckActive() const { return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType); }

void InteractiveTweenBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    Decide();
}

// With _reverse false, an open mystery puts the tween at its start and a solved one at its end;
// with _reverse true the two are exchanged. A mystery solved before its premise is not played:
// when the premise arrives, this runs again and jumps to the solved state.
void InteractiveTweenBehaviour::Decide() {
    const bool premise = IsClearedPremiseMystery();
    if (premise && IsSolvedMystery(_mysteryType)) {
        Core::Extensions::ChangeActive(Self(this), false);
        if (!_applyOnlyCleared) ApplyTweenAsync(true, !_reverse, {}).Forget();
        return;
    }
    Core::Extensions::ChangeActive(Self(this), true);
    if (!_applyOnlyCleared) ApplyTweenAsync(true, _reverse, {}).Forget();
    if (!premise) {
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

Engine::Task<> InteractiveTweenBehaviour::ApplyTweenAsync(bool immediate, bool reverse, Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (immediate) {
        if (_tweenAnimator) _tweenAnimator->ResetAll(reverse);
        Engine::Physics::SyncTransforms();
        co_return;
    }
    // The delay belongs to the played movement only; the immediate path has already returned.
    if (detail::IsPositiveDelay(_delay)) co_await Engine::Delay(_delay, token);
    co_await Core::ObservableExtension::PlayAsync(_tweenAnimator, token, reverse);
    Engine::Physics::SyncTransforms();
}

Engine::Task<> InteractiveTweenBehaviour::OnSolvedAsync(Engine::CancellationToken token) {
    detail::SequenceScope sequence;
    // Not awaited, and given the same delay as the tween, so that sound and movement start
    // together.
    PlayOwnSeAsync(token, _delay).Forget();
    // Declared after the sequence so that it is released first.
    std::optional<Core::TimeSystem::ChangeTimeScaleScope> timeScale;
    if (Core::TimeSystem::Exists()) {
        // Zero counts as an override: -1 gives scale 1, 0 gives 0 and 0.5 gives half speed. The
        // scope lasts until the tween has ended or the coroutine is left early.
        timeScale.emplace(Core::TimeLayerType::Game, _overrideGameTimeScale >= 0.0f ? _overrideGameTimeScale : 1.0f);
    }
    co_await ApplyTweenAsync(false, _reverse, token);
}

}  // namespace OrvantaGames::Brimwald
