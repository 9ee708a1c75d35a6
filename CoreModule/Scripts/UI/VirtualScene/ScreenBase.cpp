/*
 * Runs a screen's transitions as fixed sequences of awaited hooks. Opening and returning share one
 * shape: store the parameter, activate the object, prepare, bind, show, finish. Hiding and closing
 * mirror it: drop bindings and animations first, run the hooks, deactivate last. The default show
 * and cover hooks go through FadeIn and FadeOut, which reach the scene's fade manager only when
 * the screen's record turns fades on.
 */
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"

#include <string>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core {

namespace {
constexpr Tween::EaseType ScreenFadeEase = Tween::EaseType::EaseInOutQuad;
}

int32_t ScreenBase::ScreenState() const {
    if (!_screenData) {
        throw Engine::InvalidOperationException("The screen \"" + Name() + "\" has no screen data (_screenData).");
    }
    return _screenData->GetScreenState();
}

std::shared_ptr<ScreenRestoreParameter> ScreenBase::CreateRestoreParameter() {
    return ScreenRestoreParameter::CreateDefault();
}

// Not a coroutine, so the token reference is read before the call returns and need not outlive it.
Engine::Task<> ScreenBase::DefaultHook(const Engine::CancellationToken& token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

// Has no token check of its own; on a cancelled token it is the default hook's cancelled task that
// ends the set-up.
Engine::Task<> ScreenBase::SetupAsync(Engine::CancellationToken token) {
    co_await OnSetupAsync(token);
}

Engine::Task<> ScreenBase::OpenAsync(Engine::CancellationToken token,
                                     std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> setupParameter) {
    token.ThrowIfCancellationRequested();
    // Stored before any hook runs, so the hooks and Bind can already read it through
    // SetupParameter.
    _setupParameter = ScreenSetupParameter::OrDefault(setupParameter);
    Extensions::ChangeActive(gameObject(), true);
    _animationDisposable.Clear();
    co_await OnBeforeOpenAsync(token);
    // Binding waits for the before-open hook, so subscriptions can rely on what that hook
    // prepared, and they are live while the screen is still fading in.
    Bind();
    co_await OnOpenAsync(token);
    co_await OnEndOpenAsync(token);
}

Engine::Task<> ScreenBase::BackInAsync(Engine::CancellationToken token,
                                       std::shared_ptr<ScreenRestoreParameter> restoreParameter) {
    token.ThrowIfCancellationRequested();
    // Only the restore parameter changes here; SetupParameter still gives the one from the last
    // open.
    _restoreParameter = restoreParameter ? std::move(restoreParameter) : ScreenRestoreParameter::CreateDefault();
    Extensions::ChangeActive(gameObject(), true);
    _animationDisposable.Clear();
    co_await OnBeforeBackAsync(token);
    Bind();
    co_await OnBackAsync(token);
    co_await OnEndBackAsync(token);
}

Engine::Task<> ScreenBase::HideAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Bindings go before the first hook, so the screen stops reacting to its subscriptions while
    // it is still visible and fading out.
    _bindDisposable.Clear();
    _animationDisposable.Clear();
    co_await OnBeforeHideAsync(token);
    co_await OnHideAsync(token);
    co_await OnEndHideAsync(token);
    // Deactivation comes last because the object has to stay active while the hooks play its exit.
    Extensions::ChangeActive(gameObject(), false);
}

Engine::Task<> ScreenBase::CloseAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _bindDisposable.Clear();
    _animationDisposable.Clear();
    co_await OnBeforeCloseAsync(token);
    co_await OnCloseAsync(token);
    co_await OnAfterCloseAsync(token);
    Extensions::ChangeActive(gameObject(), false);
}

Engine::Task<> ScreenBase::SuspendAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Unlike hide and close, this leaves bindings and animations in place, so ResumeAsync has no
    // need to call Bind; an override that wants them quiet meanwhile must do that itself.
    co_await OnSuspendAsync(token);
}

Engine::Task<> ScreenBase::ResumeAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await OnResumeAsync(token);
}

Engine::Task<> ScreenBase::OnSetupAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnBeforeOpenAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnOpenAsync(Engine::CancellationToken token) { return FadeIn(token); }
Engine::Task<> ScreenBase::OnEndOpenAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnBeforeHideAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnHideAsync(Engine::CancellationToken token) { return FadeOut(token); }
Engine::Task<> ScreenBase::OnEndHideAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnBeforeBackAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnBackAsync(Engine::CancellationToken token) { return FadeIn(token); }
Engine::Task<> ScreenBase::OnEndBackAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnBeforeCloseAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnCloseAsync(Engine::CancellationToken token) { return FadeOut(token); }
Engine::Task<> ScreenBase::OnAfterCloseAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> ScreenBase::OnSuspendAsync(Engine::CancellationToken token) { return FadeOut(token); }
Engine::Task<> ScreenBase::OnResumeAsync(Engine::CancellationToken token) { return FadeIn(token); }

void ScreenBase::Bind() { _bindDisposable.Setup(Engine::Ref<Engine::Component>(this)); }

void ScreenBase::RequestChangeScreenChange(const ChangeScreenInfo& info) { _changeScreenStateSubject.OnNext(info); }

// Without a record this equals ScreenData's own default of 0.2. The base fades never use that
// fallback, since UsesFade is false then; it matters to subclasses that call this directly.
float ScreenBase::fadeDuration() const { return _screenData ? _screenData->fadeDuration : 0.2f; }

Engine::Color ScreenBase::fadeColor() const {
    return _screenData ? _screenData->fadeColor : Engine::Color(242.0f / 255.0f, 191.0f / 255.0f, 148.0f / 255.0f, 1.0f);
}

bool ScreenBase::UsesFade() const { return _screenData && _screenData->useFade; }

Engine::Task<> ScreenBase::FadeIn(Engine::CancellationToken token) {
    // Leaving before FadeManager::Scene() is touched means a screen without fades does not depend
    // on a fade manager in the scene.
    if (!UsesFade()) return Engine::Task<>::CompletedTask();
    return FadeManager::Scene()->FadeInAsync(token, fadeDuration(), ScreenFadeEase);
}

Engine::Task<> ScreenBase::FadeOut(Engine::CancellationToken token) {
    if (!UsesFade()) return Engine::Task<>::CompletedTask();
    // Only covering passes a colour; FadeIn gives just the duration and easing.
    return FadeManager::Scene()->FadeOutAsync(token, fadeColor(), fadeDuration(), ScreenFadeEase);
}

// A subclass that overrides this must call the base version, or the request subject and both
// scopes are not disposed here.
void ScreenBase::OnDestroy() {
    _changeScreenStateSubject.Dispose();
    _bindDisposable.Dispose();
    _animationDisposable.Dispose();
}

}  // namespace OrvantaGames::Core
