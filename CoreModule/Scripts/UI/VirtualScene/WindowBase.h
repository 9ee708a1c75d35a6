#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/FooterPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/HeaderPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenParameters.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowParameters.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

class WindowData;

// One full UI page. It owns its screens, made once from its record; while it is open exactly
// one of them is current. Screens left by hiding are kept in a screen history, and each entry
// owns one action on the back-key stack that goes back to it; whenever an entry is unwound
// (by the back key, a request that goes back, or the window's close) its action is removed by
// identity, so no stale action is left to swallow a back press. The window follows the change
// requests of its current screen (refresh, back, change, or a forward to the window manager
// for another window), tells its header and footer (header first) about its life and its
// screen changes, and keeps its bottom edge above the banner and the bottom safe area.
//
// Operations that change what is shown hold an input block for their whole run and release
// it in every case; each fails at once, before any change, on a cancelled token. Runs started
// by requests and back actions use the window's own token and leave their failures to the
// task layer (the exception channel). A null set-up parameter counts as the default one.
class WindowBase : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.WindowBase")

public:
    // A request to change to another window, made from a screen's request.
    struct ChangeWindowInfo {
        ChangeWindowInfo() = default;
        ChangeWindowInfo(int32_t targetScreenState, std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter)
            : ChangeWindowInfo(targetScreenState, std::move(screenSetupParameter), -1, nullptr) {}
        ChangeWindowInfo(int32_t targetScreenState, std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter,
                         int32_t windowState, std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> windowSetupParameter)
            : _targetScreenState(targetScreenState),
              _screenSetupParameter(std::move(screenSetupParameter)),
              _windowState(windowState),
              _windowSetupParameter(std::move(windowSetupParameter)) {}

        int32_t TargetScreenState() const noexcept { return _targetScreenState; }
        const std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter>& ScreenSetupParameter() const noexcept {
            return _screenSetupParameter;
        }
        int32_t WindowState() const noexcept { return _windowState; }
        const std::shared_ptr<OrvantaGames::Core::WindowSetupParameter>& WindowSetupParameter() const noexcept {
            return _windowSetupParameter;
        }

    private:
        int32_t _targetScreenState = 0;
        std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> _screenSetupParameter;
        int32_t _windowState = 0;
        std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> _windowSetupParameter;
    };

    // One screen left by hiding, with what it asked to get back and its back action.
    struct ScreenHistory {
        Engine::Ref<ScreenBase> screen;
        std::shared_ptr<ScreenRestoreParameter> restoreParameter;
        EscapeKeyManager::Handle escapeAction;
    };

    WindowBase();
    ~WindowBase() override;

    static void DescribeFields(Engine::FieldTable<WindowBase>& t);

    // Added to the computed bottom offset.
    static constexpr float BottomOffset = 0.0f;

    // The window id from its record; InvalidOperationException naming the window without one.
    int32_t GetWindowState() const;
    Engine::Ref<ScreenBase> CurrentScreen() const { return _currentActiveScreen.Value(); }
    Engine::Rx::ReadOnlyReactiveProperty<Engine::Ref<ScreenBase>> CurrentActiveScreen() const {
        return _currentActiveScreen.ToReadOnlyReactiveProperty();
    }
    std::size_t ScreenHistoryCount() const noexcept { return _screenHistoryList.size(); }
    // The screen ids of the history, bottom first.
    std::vector<int32_t> ScreenHistoryStates() const;
    Engine::Rx::Observable<ChangeWindowInfo> ChangeWindowStateAsObservable() const { return _changeWindowStateSubject; }
    Engine::Rx::Observable<Engine::Ref<ScreenBase>> ScreenWillChangeSubjectAsObservable() const {
        return _screenWillChangeSubject;
    }
    Engine::Rx::Observable<Engine::Ref<ScreenBase>> ScreenDidChangedAsObservable() const { return _screenDidChangedSubject; }
    // The registered screen with this id, or none.
    Engine::Ref<ScreenBase> FindScreen(int32_t screenState) const;

    // What the window manager keeps in the window history when it leaves this window.
    virtual std::shared_ptr<WindowRestoreParameter> CreateRestoreParameter();

    // Creates the screens and sets them up. A window without its header or footer presenter,
    // without its record, or with two screens of one id fails with a named error.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    Engine::Task<> OpenAsync(Engine::CancellationToken token,
                             std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> windowSetupParameter,
                             int32_t firstScreenType,
                             std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter);
    // Current screen and history are kept; the window goes inactive.
    Engine::Task<> SuspendAsync(Engine::CancellationToken token);
    // With nextState 1 or more (and not the current screen) changes to that screen after
    // resuming; otherwise comes back on the screen it was left on.
    Engine::Task<> ResumeAsync(Engine::CancellationToken token, std::shared_ptr<WindowRestoreParameter> windowRestoreParameter,
                               int32_t nextState,
                               std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter);
    // Does nothing on a window that is not open (never opened, suspended or closed).
    Engine::Task<> CloseAsync(Engine::CancellationToken token);

    // Removes from the back-key stack the actions of every screen history entry, keeping the
    // entries (the window manager calls it when it leaves this window through a request).
    void RemoveScreenEscapeActions();

protected:
    virtual Engine::Task<> OnSetupAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeOpenAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnOpenAsync(Engine::CancellationToken token, int32_t firstScreenType,
                                       std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter);
    virtual Engine::Task<> OnAfterOpenAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeSuspendAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnSuspendAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnAfterSuspendAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeCloseAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnCloseAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnAfterCloseAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnBeforeResumeAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnResumeAsync(Engine::CancellationToken token);
    virtual Engine::Task<> OnAfterResumeAsync(Engine::CancellationToken token);
    // Drops the subscription to the current screen's requests, then publishes the screen
    // being left (possibly none).
    virtual void OnScreenWillChange(const Engine::Ref<ScreenBase>& screen);
    // Subscribes to the new current screen's requests, then publishes it.
    virtual void OnScreenDidChanged(const Engine::Ref<ScreenBase>& screen);
    virtual void Bind(const Engine::Ref<HeaderPresenter>& headerPresenter, const Engine::Ref<FooterPresenter>& footerPresenter);
    // Whether a refresh shows an interstitial ad first.
    virtual bool CheckShowAdvertising();
    virtual void OnShowInterstitialAd();

    // Handles one request of the current screen, whose id was currentScreenState when the
    // subscription was made: a request naming that screen refreshes it, any other is
    // followed as a change. Starts the run and does not wait.
    void ChangeScreen(Engine::CancellationToken token, const ScreenBase::ChangeScreenInfo& info, int32_t currentScreenState);
    Engine::Task<> ChangeScreenAsync(Engine::CancellationToken token, ScreenBase::ChangeScreenInfo info);
    Engine::Task<> ChangeScreenAsync(Engine::CancellationToken token, int32_t nextState,
                                     std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> setupParameter);
    // Refreshes the current screen with its last set-up parameter.
    Engine::Task<> RefreshScreenAsync(Engine::CancellationToken token);

    const std::shared_ptr<OrvantaGames::Core::WindowSetupParameter>& SetupParameter() const noexcept { return _setupParameter; }
    const std::shared_ptr<WindowRestoreParameter>& RestoreParameter() const noexcept { return _restoreParameter; }
    SimpleDisposable& BindDisposable() noexcept { return _bindDisposable; }

    // Goes back to the history entry of screenState, closing the screens of the entries above
    // it and hiding the current one; an id that is not in the history does nothing.
    Engine::Task<> BackScreenAsync(Engine::CancellationToken token, int32_t screenState);

    void OnDestroy() override;

private:
    Engine::Task<> RefreshScreenAsync(Engine::CancellationToken token,
                                      std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> setupParameter);
    void UpdateWindowAnchor();
    // Pops the top history entry and removes its back action (already gone when the back
    // key ran it).
    ScreenHistory PopScreenHistory();
    void ClearScreenHistory();
    void CheckPresenters() const;

    Engine::Rx::ReactiveProperty<Engine::Ref<ScreenBase>> _currentActiveScreen;
    std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> _setupParameter;
    std::shared_ptr<WindowRestoreParameter> _restoreParameter;
    SimpleDisposable _bindDisposable;
    // Screens by id, in creation order.
    std::vector<std::pair<int32_t, Engine::Ref<ScreenBase>>> _screenList;
    std::vector<ScreenHistory> _screenHistoryList;  // top = back
    SimpleDisposable _screenChangeDisposable;
    SimpleDisposable _setupDisposable;
    SimpleCancellation _screenChangeCancellation;
    Engine::Rx::Subject<ChangeWindowInfo> _changeWindowStateSubject;
    Engine::Rx::Subject<Engine::Ref<ScreenBase>> _screenWillChangeSubject;
    Engine::Rx::Subject<Engine::Ref<ScreenBase>> _screenDidChangedSubject;
    Engine::Ref<WindowData> _windowData;
    Engine::Ref<Engine::UI::RectTransform> _screenRoot;
    Engine::Ref<HeaderPresenter> _headerPresenter;
    Engine::Ref<FooterPresenter> _footerPresenter;
};

}  // namespace OrvantaGames::Core
