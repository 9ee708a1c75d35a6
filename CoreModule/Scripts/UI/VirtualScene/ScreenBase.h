#pragma once

#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenData.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenParameters.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowParameters.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// One page inside a window. Its life is a fixed order of overridable hooks for set-up, open,
// hide, return from the history (back), close, suspend and resume; the window around it
// holds the input block and decides what is current. A screen never changes itself: it asks
// its window through RequestChangeScreenChange.
//
// Every operation except SetupAsync fails at once, before any change, on a cancelled token.
// A failing hook fails the operation at once and the steps after it do not run (a failed
// hide or close leaves the object active). The base open, back and resume hooks uncover the
// scene fader, and the hide, close and suspend hooks cover it, when the screen's record asks
// for fades; without fades they complete at once without looking at the token.
class ScreenBase : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ScreenBase")

public:
    // A change request: the screen to show and, for a window change, the target window.
    // A window id of 0 or below, or the window's own id, keeps the request inside the window.
    struct ChangeScreenInfo {
        ChangeScreenInfo(int32_t screenState, std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter)
            : ChangeScreenInfo(screenState, std::move(screenSetupParameter), -1, WindowSetupParameter::CreateDefault()) {}
        ChangeScreenInfo(int32_t screenState, std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter,
                         int32_t windowState, std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> windowSetupParameter)
            : _screenState(screenState),
              _screenSetupParameter(std::move(screenSetupParameter)),
              _windowState(windowState),
              _windowSetupParameter(std::move(windowSetupParameter)) {}

        int32_t ScreenState() const noexcept { return _screenState; }
        const std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter>& ScreenSetupParameter() const noexcept {
            return _screenSetupParameter;
        }
        int32_t WindowState() const noexcept { return _windowState; }
        const std::shared_ptr<OrvantaGames::Core::WindowSetupParameter>& WindowSetupParameter() const noexcept {
            return _windowSetupParameter;
        }

    private:
        int32_t _screenState;
        std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> _screenSetupParameter;
        int32_t _windowState;
        std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> _windowSetupParameter;
    };

    ScreenBase() = default;
    ~ScreenBase() override = default;

    static void DescribeFields(Engine::FieldTable<ScreenBase>& t) { t.Field("_screenData", &ScreenBase::_screenData); }

    // The screen id from its record; InvalidOperationException naming the screen without one.
    int32_t ScreenState() const;
    Engine::Rx::Observable<ChangeScreenInfo> ChangeScreenStateAsObservable() const { return _changeScreenStateSubject; }
    // The parameter of the last open (none before the first).
    const std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter>& SetupParameter() const noexcept { return _setupParameter; }
    // The parameter of the last return from the history (none before the first).
    const std::shared_ptr<ScreenRestoreParameter>& RestoreParameter() const noexcept { return _restoreParameter; }

    // What the window keeps in the history entry when it leaves this screen.
    virtual std::shared_ptr<ScreenRestoreParameter> CreateRestoreParameter();

    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    Engine::Task<> OpenAsync(Engine::CancellationToken token,
                             std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> setupParameter);
    Engine::Task<> BackInAsync(Engine::CancellationToken token, std::shared_ptr<ScreenRestoreParameter> restoreParameter);
    Engine::Task<> HideAsync(Engine::CancellationToken token);
    Engine::Task<> CloseAsync(Engine::CancellationToken token);
    // The object stays active; only the hook runs.
    Engine::Task<> SuspendAsync(Engine::CancellationToken token);
    Engine::Task<> ResumeAsync(Engine::CancellationToken token);

protected:
    virtual Engine::Task<> OnSetupAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeOpenAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnOpenAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnEndOpenAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeHideAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnHideAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnEndHideAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeBackAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBackAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnEndBackAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeCloseAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnCloseAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnAfterCloseAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnSuspendAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnResumeAsync(Engine::CancellationToken token);
    // Never called by the frame.
    virtual void AndroidBack() {}
    // Renews the bindings scope at every open and return (ties it to the object once).
    virtual void Bind();

    // Publishes a change request to the window that holds this screen as current.
    void RequestChangeScreenChange(const ChangeScreenInfo& info);

    // A completed task, or a cancelled one when the token already is.
    static Engine::Task<> DefaultHook(const Engine::CancellationToken& token);

    const Engine::Ref<OrvantaGames::Core::ScreenData>& ScreenData() const noexcept { return _screenData; }
    float fadeDuration() const;
    Engine::Color fadeColor() const;
    SimpleDisposable& BindDisposable() noexcept { return _bindDisposable; }
    SimpleDisposable& AnimationDisposable() noexcept { return _animationDisposable; }

    void OnDestroy() override;

private:
    bool UsesFade() const;
    Engine::Task<> FadeIn(Engine::CancellationToken token);
    Engine::Task<> FadeOut(Engine::CancellationToken token);

    std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> _setupParameter;
    std::shared_ptr<ScreenRestoreParameter> _restoreParameter;
    Engine::Rx::Subject<ChangeScreenInfo> _changeScreenStateSubject;
    SimpleDisposable _bindDisposable;
    SimpleDisposable _animationDisposable;
    Engine::Ref<OrvantaGames::Core::ScreenData> _screenData;
};

}  // namespace OrvantaGames::Core
