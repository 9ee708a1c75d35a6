/*
 * Runs the life of a window and the moves between its screens. SetupAsync creates the screens,
 * then OpenAsync, SuspendAsync, ResumeAsync and CloseAsync each run their before, main and after
 * hooks in turn. A screen change unsubscribes from the old screen, hides or closes it, makes the
 * next one current, opens it and then subscribes to its requests, which lead back into
 * ChangeScreen. The current screen, the history list and the back-key actions held by its entries
 * are shared by these paths and must change together.
 */
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"

#include <algorithm>
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowData.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Tasks/WhenAll.h"

namespace OrvantaGames::Core {

namespace {
using HeldInputBlock = detail::HeldBlock<InputBlockManager::IInputBlock>;

// The callers pass their own __LINE__, so the block is labelled with the operation that took it
// and not with this helper.
std::shared_ptr<InputBlockManager::IInputBlock> BlockFor(const char* member, int line) {
    return InputBlockManager::Block(member, __FILE__, line);
}

// Turns a cancelled token into a cancelled task, so the operation awaiting the hook stops there
// and does not go on to its later steps.
Engine::Task<> DefaultHook(const Engine::CancellationToken& token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

// An empty handle is normal: it means that no manager existed when the entry was pushed, or that
// the action was already taken off.
void RemoveEscapeAction(const EscapeKeyManager::Handle& handle) {
    if (!handle) return;
    if (auto manager = EscapeKeyManager::Instance()) manager->Remove(handle);
}
}  // namespace

// Starts with an empty reference, so CurrentScreen() gives none until the first screen change.
WindowBase::WindowBase() : _currentActiveScreen(Engine::Ref<ScreenBase>()) {}
WindowBase::~WindowBase() = default;

void WindowBase::DescribeFields(Engine::FieldTable<WindowBase>& t) {
    t.Field("_windowData", &WindowBase::_windowData);
    t.Field("_screenRoot", &WindowBase::_screenRoot);
    t.Field("_headerPresenter", &WindowBase::_headerPresenter);
    t.Field("_footerPresenter", &WindowBase::_footerPresenter);
}

int32_t WindowBase::GetWindowState() const {
    if (!_windowData) {
        throw Engine::InvalidOperationException("The window \"" + Name() + "\" has no window data (_windowData).");
    }
    return _windowData->GetWindowState();
}

std::vector<int32_t> WindowBase::ScreenHistoryStates() const {
    std::vector<int32_t> out;
    // An entry whose screen is gone gives 0 and is not skipped, so the result keeps one id for
    // each history entry.
    for (const auto& entry : _screenHistoryList) out.push_back(entry.screen ? entry.screen->ScreenState() : 0);
    return out;
}

// A linear search is enough to be exact, because SetupAsync refuses a second screen with the same
// id.
Engine::Ref<ScreenBase> WindowBase::FindScreen(int32_t screenState) const {
    for (const auto& [id, screen] : _screenList) {
        if (id == screenState) return screen;
    }
    return {};
}

std::shared_ptr<WindowRestoreParameter> WindowBase::CreateRestoreParameter() {
    return WindowRestoreParameter::CreateDefault();
}

void WindowBase::CheckPresenters() const {
    if (!_headerPresenter) {
        throw Engine::NullReferenceException("The window \"" + Name() + "\" has no header presenter (_headerPresenter).");
    }
    if (!_footerPresenter) {
        throw Engine::NullReferenceException("The window \"" + Name() + "\" has no footer presenter (_footerPresenter).");
    }
}

Engine::Task<> WindowBase::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    CheckPresenters();
    // Throws when the record is missing, so it has to run before _windowData is read below.
    const int32_t windowState = GetWindowState();
    // Without a separate screen root the screens become children of the window's own transform.
    Engine::Ref<Engine::Transform> parent =
        _screenRoot ? Engine::Ref<Engine::Transform>(_screenRoot.Get()) : transform();
    const auto& templates = _windowData->registerScreens;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) {
            throw Engine::NullReferenceException("The screen template " + std::to_string(i) + " of window " +
                                                 std::to_string(windowState) + " is missing.");
        }
        Engine::Ref<ScreenBase> screen = Engine::Instantiate(templates[i], parent, false);
        const int32_t screenState = screen->ScreenState();
        // The id is known only from the created screen, so the duplicate check comes after
        // Instantiate.
        if (FindScreen(screenState)) {
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            std::to_string(screenState) + " (screen of window " +
                                            std::to_string(windowState) + ")");
        }
        _screenList.emplace_back(screenState, screen);
    }

    if (auto device = DeviceSystem::Instance()) {
        // The callback holds a plain this, so the subscription goes into _setupDisposable, which
        // OnDestroy disposes.
        DisposableExtensions::AddTo(
            device->BannerHeight().ObserveOnMainThread().Subscribe([this](float) { UpdateWindowAnchor(); }),
            _setupDisposable);
    }
    if (auto ui = UISystem::Instance()) {
        if (auto safeArea = ui->SafeAreaRect()) {
            // Skip(1) drops the first value delivered, so the anchor is updated from the second
            // one on.
            DisposableExtensions::AddTo(
                safeArea->SafeAreaBottomHeight().Skip(1).Subscribe([this](float) { UpdateWindowAnchor(); }),
                _setupDisposable);
        }
    }
    // Runs last because the hook works through _screenList, which must be filled by then.
    co_await OnSetupAsync(token);
}

// Every screen is made active and its set-up started before any is awaited, so the set-ups can
// overlap. The screens are switched off again only after all have finished, which leaves them
// inactive until something opens them.
Engine::Task<> WindowBase::OnSetupAsync(Engine::CancellationToken token) {
    std::vector<Engine::Task<>> setups;
    setups.reserve(_screenList.size());
    for (auto& [id, screen] : _screenList) {
        Extensions::ChangeActive(screen->gameObject(), true);
        setups.push_back(screen->SetupAsync(token));
    }
    co_await Engine::WhenAll(setups);
    for (auto& [id, screen] : _screenList) Extensions::ChangeActive(screen->gameObject(), false);
}

// Reads the banner and safe area values afresh on each call, so it does not matter which
// subscription fired. A missing device or UI system falls back to a neutral value: no banner, and
// a scale of 1.
void WindowBase::UpdateWindowAnchor() {
    auto rect = Extensions::layoutRect(Engine::Ref<Engine::Component>(this));
    if (!rect) return;
    auto device = DeviceSystem::Instance();
    auto ui = UISystem::Instance();
    const float heightScale = ui ? ui->HeightScale() : 1.0f;
    const float banner = device ? device->BannerHeight().Value() : 0.0f;
    // Brings the banner height into layout units: a banner of 100 with a height scale of 2 gives
    // 50.
    const float b = banner / heightScale;
    const float rate = device ? device->DownHeightResolutionRate() : 0.0f;
    // A rate of zero or less counts as 1, so it cannot shrink the offset to nothing or turn it
    // negative.
    const float r = rate > 0.0f ? rate : 1.0f;
    const float bottomSafeArea = ui ? ui->BottomSafeAreaRect() : 0.0f;
    // The resolution rate applies only when there is no bottom safe area. With b = 50 and r = 0.5
    // the offset is 25 without a safe area and 50 with one.
    const float h = bottomSafeArea > 0.0f ? b : b * r;
    Engine::Vector2 offsetMin = rect->OffsetMin();
    offsetMin.y = std::max(h, 0.0f) + BottomOffset;
    rect->SetOffsetMin(offsetMin);
}

Engine::Task<> WindowBase::OpenAsync(Engine::CancellationToken token,
                                     std::shared_ptr<OrvantaGames::Core::WindowSetupParameter> windowSetupParameter,
                                     int32_t firstScreenType,
                                     std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter) {
    token.ThrowIfCancellationRequested();
    // Lives in the coroutine frame, so the block spans every await below and is released on return
    // as well as on an exception.
    HeldInputBlock block(BlockFor("OpenAsync", __LINE__));
    CheckPresenters();
    // Stored before the hooks run, so that they can already read it through SetupParameter().
    _setupParameter = WindowSetupParameter::OrDefault(windowSetupParameter);
    Extensions::ChangeActive(gameObject(), true);
    const int32_t windowState = GetWindowState();
    _headerPresenter->OnWindowWillOpen(windowState);
    _footerPresenter->OnWindowWillOpen(windowState);
    co_await OnBeforeOpenAsync(token);
    // Bind comes after the before-open hook and ahead of the first screen, so bindings exist when
    // that screen opens. What an override puts in BindDisposable() is cleared on suspend and
    // close.
    Bind(_headerPresenter, _footerPresenter);
    co_await OnOpenAsync(token, firstScreenType, ScreenSetupParameter::OrDefault(screenSetupParameter));
    co_await OnAfterOpenAsync(token);
}

Engine::Task<> WindowBase::SuspendAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(BlockFor("SuspendAsync", __LINE__));
    co_await OnBeforeSuspendAsync(token);
    co_await OnSuspendAsync(token);
    co_await OnAfterSuspendAsync(token);
    // Resuming calls Bind again, so bindings kept here would be doubled.
    _bindDisposable.Clear();
    CheckPresenters();
    const int32_t windowState = GetWindowState();
    _headerPresenter->OnWindowDidSuspended(windowState);
    _footerPresenter->OnWindowDidSuspended(windowState);
    // The window goes inactive last, after the hooks and both presenters have run.
    // _currentActiveScreen is left set, and this is how ResumeAsync finds the screen to come back
    // to.
    Extensions::ChangeActive(gameObject(), false);
}

Engine::Task<> WindowBase::ResumeAsync(Engine::CancellationToken token,
                                       std::shared_ptr<WindowRestoreParameter> windowRestoreParameter, int32_t nextState,
                                       std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(BlockFor("ResumeAsync", __LINE__));
    CheckPresenters();
    // A null parameter is replaced by the default, so RestoreParameter() is not null in the resume
    // hooks.
    _restoreParameter = windowRestoreParameter ? std::move(windowRestoreParameter) : WindowRestoreParameter::CreateDefault();
    Extensions::ChangeActive(gameObject(), true);
    const int32_t windowState = GetWindowState();
    _headerPresenter->OnWindowWillResume(windowState);
    _footerPresenter->OnWindowWillResume(windowState);
    co_await OnBeforeResumeAsync(token);
    Bind(_headerPresenter, _footerPresenter);
    co_await OnResumeAsync(token);
    co_await OnAfterResumeAsync(token);
    if (Engine::Ref<ScreenBase> current = CurrentScreen()) {
        // SuspendAsync does not drop the request subscription, so it is cleared here before
        // OnScreenDidChanged subscribes again. Otherwise one request would be handled twice.
        _screenChangeDisposable.Clear();
        OnScreenDidChanged(current);
        // With screen 3 current, a nextState of 0 or 3 stays on it, while 5 changes to screen 5 as
        // an ordinary change, with 3 pushed to the history unless the parameter says otherwise.
        if (nextState >= 1 && nextState != current->ScreenState()) {
            co_await ChangeScreenAsync(token, nextState, screenSetupParameter);
        }
    } else if (nextState >= 1) {
        co_await ChangeScreenAsync(token, nextState, screenSetupParameter);
    }
}

Engine::Task<> WindowBase::CloseAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(BlockFor("CloseAsync", __LINE__));
    if (!Owner().ActiveSelf()) co_return;
    // Done before the first await, so a request sent by the screen while it closes is no longer
    // followed.
    OnScreenWillChange(CurrentScreen());
    co_await OnBeforeCloseAsync(token);
    co_await OnCloseAsync(token);
    co_await OnAfterCloseAsync(token);
    CheckPresenters();
    const int32_t windowState = GetWindowState();
    _headerPresenter->OnWindowDidClosed(windowState);
    _footerPresenter->OnWindowDidClosed(windowState);
    _bindDisposable.Clear();
    // With no current screen, the next OpenAsync goes straight to its first screen and does not
    // try to hide or close this one.
    _currentActiveScreen.SetValue(Engine::Ref<ScreenBase>());
    Extensions::ChangeActive(gameObject(), false);
}

Engine::Task<> WindowBase::OnBeforeOpenAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnAfterOpenAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnBeforeSuspendAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnAfterSuspendAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnBeforeCloseAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnAfterCloseAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnBeforeResumeAsync(Engine::CancellationToken token) { return DefaultHook(token); }
Engine::Task<> WindowBase::OnAfterResumeAsync(Engine::CancellationToken token) { return DefaultHook(token); }

Engine::Task<> WindowBase::OnOpenAsync(Engine::CancellationToken token, int32_t firstScreenType,
                                       std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> screenSetupParameter) {
    token.ThrowIfCancellationRequested();
    // If firstScreenType is not registered, the change returns quietly and the window opens
    // without a current screen.
    co_await ChangeScreenAsync(token, firstScreenType, std::move(screenSetupParameter));
}

Engine::Task<> WindowBase::OnSuspendAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (Engine::Ref<ScreenBase> current = CurrentScreen()) co_await current->SuspendAsync(token);
}

Engine::Task<> WindowBase::OnCloseAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (Engine::Ref<ScreenBase> current = CurrentScreen()) {
        co_await current->CloseAsync(token);
        // Removes the back action of each entry as well, so the back key cannot lead into a closed
        // window.
        ClearScreenHistory();
    }
}

Engine::Task<> WindowBase::OnResumeAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (Engine::Ref<ScreenBase> current = CurrentScreen()) co_await current->ResumeAsync(token);
}

void WindowBase::OnScreenWillChange(const Engine::Ref<ScreenBase>& screen) {
    // Clearing before publishing means that observers run when the old screen can no longer start
    // a change.
    _screenChangeDisposable.Clear();
    _screenWillChangeSubject.OnNext(screen);
}

void WindowBase::OnScreenDidChanged(const Engine::Ref<ScreenBase>& screen) {
    if (screen) {
        const int32_t screenState = screen->ScreenState();
        Engine::Ref<WindowBase> self(this);
        // Keeps the id from the time of subscription, so ChangeScreen can tell a refresh from a
        // change. The callback checks self first and ignores a request that arrives after the
        // window is gone.
        DisposableExtensions::AddTo(screen->ChangeScreenStateAsObservable().Subscribe(
                                        [self, screenState](const ScreenBase::ChangeScreenInfo& info) {
                                            if (!self) return;
                                            self->ChangeScreen(self->_screenChangeCancellation.Token(), info, screenState);
                                        }),
                                    _screenChangeDisposable);
    }
    _screenDidChangedSubject.OnNext(screen);
}

void WindowBase::Bind(const Engine::Ref<HeaderPresenter>&, const Engine::Ref<FooterPresenter>&) {}
bool WindowBase::CheckShowAdvertising() { return false; }
void WindowBase::OnShowInterstitialAd() {}

void WindowBase::ChangeScreen(Engine::CancellationToken token, const ScreenBase::ChangeScreenInfo& info,
                              int32_t currentScreenState) {
    if (info.ScreenState() == currentScreenState) {
        RefreshScreenAsync(token, info.ScreenSetupParameter()).Forget();
    } else {
        ChangeScreenAsync(token, info).Forget();
    }
}

// Takes info by value because the coroutine can outlive the reference that ChangeScreen was given.
Engine::Task<> WindowBase::ChangeScreenAsync(Engine::CancellationToken token, ScreenBase::ChangeScreenInfo info) {
    token.ThrowIfCancellationRequested();
    // In window 2, a request for window 3 is only published for others to act on. One with window
    // 2, 0 or -1 is handled here.
    if (info.WindowState() >= 1 && info.WindowState() != GetWindowState()) {
        _changeWindowStateSubject.OnNext(ChangeWindowInfo(info.ScreenState(), info.ScreenSetupParameter(),
                                                          info.WindowState(), info.WindowSetupParameter()));
        co_return;
    }
    // Only tells whether the screen is there. A screen already in the history is gone back to and
    // not pushed a second time, so a chain such as 1, 2, 1 does not pile up.
    const bool inHistory = std::any_of(_screenHistoryList.rbegin(), _screenHistoryList.rend(), [&](const ScreenHistory& e) {
        return e.screen && e.screen->ScreenState() == info.ScreenState();
    });
    if (!inHistory) {
        co_await ChangeScreenAsync(token, info.ScreenState(), info.ScreenSetupParameter());
    } else {
        // The request's set-up parameter is not used on this path, since the screen returns with
        // the restore parameter saved in its entry.
        co_await BackScreenAsync(_screenChangeCancellation.Token(), info.ScreenState());
    }
}

Engine::Task<> WindowBase::ChangeScreenAsync(Engine::CancellationToken token, int32_t nextState,
                                             std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> setupParameter) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(BlockFor("ChangeScreenAsync", __LINE__));
    Engine::Ref<ScreenBase> next = FindScreen(nextState);
    // Checked before OnScreenWillChange, so an unknown id leaves the current screen showing and
    // its requests still followed.
    if (!next) co_return;
    const auto parameter = ScreenSetupParameter::OrDefault(setupParameter);
    Engine::Ref<ScreenBase> current = CurrentScreen();
    OnScreenWillChange(current);
    if (current) {
        // A closed screen leaves no entry and no back action, so the back key passes over it to
        // the entry below.
        if (parameter->IgnorePushHistory()) {
            co_await current->CloseAsync(token);
        } else {
            co_await current->HideAsync(token);
            const int32_t leftState = current->ScreenState();
            // The restore parameter is asked for after hiding has finished, so it reflects the
            // screen's state at that point.
            ScreenHistory entry{current, current->CreateRestoreParameter(), {}};
            if (auto manager = EscapeKeyManager::Instance()) {
                Engine::Ref<WindowBase> self(this);
                // Each entry gets its own action. Going 1, 2, 3 leaves the history 1, 2, and the
                // action pushed last goes back to 2.
                entry.escapeAction = manager->PushEscapeAction([self, leftState] {
                    if (!self) return;
                    self->BackScreenAsync(self->_screenChangeCancellation.Token(), leftState).Forget();
                });
            }
            _screenHistoryList.push_back(std::move(entry));
        }
    }
    // Set before opening, so CurrentScreen() and both presenters already show the new screen while
    // its OpenAsync runs.
    _currentActiveScreen.SetValue(next);
    CheckPresenters();
    _headerPresenter->SetScreenState(nextState);
    _footerPresenter->SetScreenState(nextState);
    co_await next->OpenAsync(token, parameter);
    // Requests are followed from here on, once the screen has finished opening.
    OnScreenDidChanged(next);
}

Engine::Task<> WindowBase::RefreshScreenAsync(Engine::CancellationToken token) {
    Engine::Ref<ScreenBase> current = CurrentScreen();
    // Without a current screen the parameter is null, and the other overload returns before using
    // it.
    return RefreshScreenAsync(std::move(token), current ? current->SetupParameter() : nullptr);
}

Engine::Task<> WindowBase::RefreshScreenAsync(Engine::CancellationToken token,
                                              std::shared_ptr<OrvantaGames::Core::ScreenSetupParameter> setupParameter) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(BlockFor("RefreshScreenAsync", __LINE__));
    Engine::Ref<ScreenBase> current = CurrentScreen();
    if (!current) co_return;
    OnScreenWillChange(current);
    // The same screen is hidden and opened again while staying current, so the history and the
    // presenters' screen state are not touched. Any ad is shown between the two steps.
    co_await current->HideAsync(token);
    if (CheckShowAdvertising()) {
        if (auto advertising = AdvertisingSystem::Instance()) co_await advertising->ShowInterstitialAdAsync(token);
        OnShowInterstitialAd();
    }
    co_await current->OpenAsync(token, setupParameter);
    OnScreenDidChanged(current);
}

// The history must not be empty, as back() on an empty vector is undefined. ClearScreenHistory
// tests for that, and BackScreenAsync first makes sure that a matching entry exists.
WindowBase::ScreenHistory WindowBase::PopScreenHistory() {
    ScreenHistory entry = std::move(_screenHistoryList.back());
    _screenHistoryList.pop_back();
    RemoveEscapeAction(entry.escapeAction);
    return entry;
}

void WindowBase::ClearScreenHistory() {
    while (!_screenHistoryList.empty()) PopScreenHistory();
}

void WindowBase::RemoveScreenEscapeActions() {
    for (auto& entry : _screenHistoryList) {
        RemoveEscapeAction(entry.escapeAction);
        // Emptying the handle lets a later PopScreenHistory skip the removal.
        entry.escapeAction = {};
    }
}

Engine::Task<> WindowBase::BackScreenAsync(Engine::CancellationToken token, int32_t screenState) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(BlockFor("BackScreenAsync", __LINE__));
    const bool inHistory = std::any_of(_screenHistoryList.begin(), _screenHistoryList.end(), [&](const ScreenHistory& e) {
        return e.screen && e.screen->ScreenState() == screenState;
    });
    // Returns before anything is popped, so a stale or unknown id leaves the history whole.
    if (!inHistory) co_return;
    ScreenHistory entry = PopScreenHistory();
    // Unwinds from the top to the nearest match, which ends the loop. With history 1, 2, 3 and
    // current 4, going back to 1 closes 3 and 2, hides 4 and leaves the history empty. An entry
    // whose screen is gone is dropped without a close.
    while (!entry.screen || entry.screen->ScreenState() != screenState) {
        if (entry.screen) co_await entry.screen->CloseAsync(token);
        entry = PopScreenHistory();
    }
    Engine::Ref<ScreenBase> current = CurrentScreen();
    OnScreenWillChange(current);
    // The screen being left is hidden and gets no entry, so there is no way forward to it through
    // the history.
    if (current) co_await current->HideAsync(token);
    _currentActiveScreen.SetValue(entry.screen);
    CheckPresenters();
    _headerPresenter->SetScreenState(screenState);
    _footerPresenter->SetScreenState(screenState);
    // Uses BackInAsync and not OpenAsync, so the screen gets back the restore parameter it made
    // when it was left.
    co_await entry.screen->BackInAsync(token, entry.restoreParameter);
    OnScreenDidChanged(entry.screen);
}

void WindowBase::OnDestroy() {
    // Has to come before the history is cleared, because the entries hold the only handles to the
    // back actions.
    RemoveScreenEscapeActions();
    _screenList.clear();
    _screenHistoryList.clear();
    _screenChangeDisposable.Dispose();
    _screenChangeCancellation.Dispose();
    _setupDisposable.Dispose();
}

}  // namespace OrvantaGames::Core
