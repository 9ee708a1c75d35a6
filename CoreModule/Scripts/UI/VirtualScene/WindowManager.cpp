/*
 * Creates the windows listed in one setting record under this object and moves between them with
 * one current at a time. Set-up comes first, since every move looks its window up in the list that
 * set-up fills. Opening suspends the current window and pushes a history entry, or closes it when
 * history is to be ignored; going back pops entries down to the wanted one and resumes it. The
 * subscription to the current window's change requests is dropped before a move and made anew
 * after it, so requests raised in between are not followed.
 */
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"

#include <algorithm>
#include <string>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/VirtualSceneSetting.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tasks/AsyncOperationTask.h"
#include "Engine/Tasks/WhenAll.h"

namespace OrvantaGames::Core {

namespace {
using HeldInputBlock = detail::HeldBlock<InputBlockManager::IInputBlock>;
constexpr const char* VirtualSceneSettingPath = "dat_virtual_scene_setting";

// An empty handle means that no back action was pushed for the entry, which happens when there was
// no EscapeKeyManager at the time of the push.
void RemoveEscapeAction(const EscapeKeyManager::Handle& handle) {
    if (!handle) return;
    if (auto manager = EscapeKeyManager::Instance()) manager->Remove(handle);
}
}  // namespace

WindowManager::WindowManager() : _currentWindow(Engine::Ref<WindowBase>()) {}
WindowManager::~WindowManager() = default;

// A history entry whose window is gone reads as 0 instead of being skipped, so element i of the
// result still matches history entry i.
std::vector<int32_t> WindowManager::WindowHistoryStates() const {
    std::vector<int32_t> out;
    for (const auto& entry : _windowHistoryList) out.push_back(entry.window ? entry.window->GetWindowState() : 0);
    return out;
}

// Returns an empty reference for an unknown id. OpenWindowAsync turns that into an exception,
// while LoadVirtualSceneAsync relies on it to accept a new id.
Engine::Ref<WindowBase> WindowManager::FindWindow(int32_t windowState) const {
    for (const auto& [id, window] : _windowList) {
        if (id == windowState) return window;
    }
    return {};
}

Engine::Task<> WindowManager::SetupAsync(Engine::CancellationToken token) {
    Extensions::ChangeActive(gameObject(), true);
    if (_windowCanvas) {
        _windowCanvas->SetOverrideSorting(true);
        _windowCanvas->SetSortingOrder(static_cast<int32_t>(CanvasOrder::Window));
    }
    co_await LoadVirtualSceneAsync(token);
}

Engine::Task<> WindowManager::LoadVirtualSceneAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Loaded as a plain Object and cast afterwards, so that the message below can tell a missing
    // record (no asset) from one of the wrong type (an asset, but an empty cast).
    Engine::ResourceRequest request = Engine::Resources::LoadAsync<Engine::Object>(VirtualSceneSettingPath);
    Engine::Ref<Engine::Object> asset = co_await Engine::ToTask(request, token);
    Engine::Ref<VirtualSceneSetting> setting = asset.As<VirtualSceneSetting>();
    // Reported without a throw, so set-up completes with an empty window list and a later
    // OpenWindowAsync fails with KeyNotFoundException for each id.
    if (!setting) {
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            std::string("The record \"") + VirtualSceneSettingPath +
            (asset ? "\" is not a VirtualSceneSetting" : "\" is missing") + "; there are no windows.")));
        co_return;
    }
    if (setting->useInitializedFader) FadeManager::Application()->FadeOutImmediate(setting->initializedFadeColor);

    const auto& templates = setting->windowBasePrefabs;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) {
            throw Engine::NullReferenceException("The window template " + std::to_string(i) + " of \"" +
                                                 VirtualSceneSettingPath + "\" is missing.");
        }
        Engine::Ref<WindowBase> window = Engine::Instantiate(templates[i], transform(), false);
        // The id is read from the created instance, so the duplicate check can only follow the
        // creation. Templates with the ids 1, 2, 1 fail at the third one with key 1.
        const int32_t windowState = window->GetWindowState();
        if (FindWindow(windowState)) {
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            std::to_string(windowState) + " (window)");
        }
        _windowList.emplace_back(windowState, window);
    }
    co_await SetupInternalAsync(token);
}

// Windows are active while they are set up. The set-ups are gathered and awaited together, and the
// windows are switched off only once all of them have finished.
Engine::Task<> WindowManager::SetupInternalAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    std::vector<Engine::Task<>> setups;
    setups.reserve(_windowList.size());
    for (auto& [id, window] : _windowList) {
        Extensions::ChangeActive(window->gameObject(), true);
        setups.push_back(window->SetupAsync(token));
    }
    co_await Engine::WhenAll(setups);
    for (auto& [id, window] : _windowList) Extensions::ChangeActive(window->gameObject(), false);
}

// Clear drops the old subscription but leaves the container usable for the next OnWindowDidOpen;
// Dispose is kept for OnDestroyInternal.
void WindowManager::OnWindowWillOpen() { _windowDisposable.Clear(); }

void WindowManager::OnWindowDidOpen() {
    Engine::Ref<WindowBase> current = CurrentWindow();
    if (!current) return;
    // The callback holds a Ref and tests it before use, because a request may arrive after the
    // manager is gone.
    Engine::Ref<WindowManager> self(this);
    DisposableExtensions::AddTo(current->ChangeWindowStateAsObservable().Subscribe(
                                    [self](const WindowBase::ChangeWindowInfo& info) {
                                        if (!self) return;
                                        self->ChangeWindowAsync(self->_windowChangeCancellation.Token(), info).Forget();
                                    }),
                                _windowDisposable);
}

Engine::Task<> WindowManager::OpenWindowAsync(Engine::CancellationToken token, int32_t windowState,
                                              std::shared_ptr<WindowSetupParameter> windowSetupParameter,
                                              int32_t screenState,
                                              std::shared_ptr<ScreenSetupParameter> screenSetupParameter) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(InputBlockManager::Block("OpenWindowAsync", __FILE__, __LINE__));
    // The lookup comes before OnWindowWillOpen, so an unknown id leaves the current window's
    // subscription and the history as they were.
    Engine::Ref<WindowBase> next = FindWindow(windowState);
    if (!next) {
        throw Engine::KeyNotFoundException("The window " + std::to_string(windowState) + " is not registered.");
    }
    OnWindowWillOpen();
    // Either parameter is enough to keep the window being left out of the history.
    const bool ignorePush = WindowSetupParameter::OrDefault(windowSetupParameter)->IgnorePushHistory() ||
                            ScreenSetupParameter::OrDefault(screenSetupParameter)->IgnorePushHistory();
    if (Engine::Ref<WindowBase> current = CurrentWindow()) {
        if (ignorePush) {
            co_await current->CloseAsync(token);
        } else {
            co_await current->SuspendAsync(token);
            // The restore parameter is taken after the suspend has finished, so it describes the
            // window in its suspended state. On the very first open there is no current window and
            // nothing is pushed.
            WindowHistory entry{current, current->CreateRestoreParameter(), {}};
            if (auto manager = EscapeKeyManager::Instance()) {
                Engine::Ref<WindowManager> self(this);
                entry.escapeAction = manager->PushEscapeAction([self] {
                    if (self) self->HistoryBack();
                });
            }
            _windowHistoryList.push_back(std::move(entry));
        }
    }
    // Published before OpenAsync, so observers already see the new window while it opens.
    // BackWindowAsync publishes its window after the resume instead.
    _currentWindow.SetValue(next);
    co_await next->OpenAsync(token, windowSetupParameter, screenState, screenSetupParameter);
    OnWindowDidOpen();
}

// A positive target that is already in the history is reached by going back, not by pushing
// another entry. With history [1, 2] and current window 3, a request for 1 closes 2 and 3, resumes
// 1 and leaves the history empty. The window set-up parameter of the request is used only when
// opening.
Engine::Task<> WindowManager::ChangeWindowAsync(Engine::CancellationToken token, WindowBase::ChangeWindowInfo info) {
    token.ThrowIfCancellationRequested();
    const int32_t target = info.WindowState();
    if (target > 0) {
        if (Engine::Ref<WindowBase> current = CurrentWindow()) current->RemoveScreenEscapeActions();
        const bool inHistory = std::any_of(_windowHistoryList.begin(), _windowHistoryList.end(), [&](const WindowHistory& e) {
            return e.window && e.window->GetWindowState() == target;
        });
        if (inHistory) {
            co_await BackWindowAsync(token, info);
            co_return;
        }
    }
    co_await OpenWindowAsync(token, target, info.WindowSetupParameter(), info.TargetScreenState(),
                             info.ScreenSetupParameter());
}

// The history must not be empty, as back() on an empty vector is undefined. Moves take entries off
// through here so that an entry and its back action disappear together.
WindowManager::WindowHistory WindowManager::PopWindowHistory() {
    WindowHistory entry = std::move(_windowHistoryList.back());
    _windowHistoryList.pop_back();
    RemoveEscapeAction(entry.escapeAction);
    return entry;
}

Engine::Task<> WindowManager::BackWindowAsync(Engine::CancellationToken token, WindowBase::ChangeWindowInfo changeWindowInfo) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(InputBlockManager::Block("BackWindowAsync", __FILE__, __LINE__));
    // This check and the next one return before OnWindowWillOpen, so a call that goes nowhere
    // keeps the current window's subscription alive.
    if (_windowHistoryList.empty()) co_return;
    const int32_t target = changeWindowInfo.WindowState();
    if (target >= 1) {
        const bool inHistory = std::any_of(_windowHistoryList.begin(), _windowHistoryList.end(), [&](const WindowHistory& e) {
            return e.window && e.window->GetWindowState() == target;
        });
        if (!inHistory) co_return;
    }
    OnWindowWillOpen();
    WindowHistory entry = PopWindowHistory();
    // With a target below 1 the loop is skipped and the top entry is used. With history [1, 2, 3],
    // current window 4 and target 2, it closes 3 and stops at 2; then 4 is closed and 2 resumed,
    // leaving [1].
    while (target >= 1 && (!entry.window || entry.window->GetWindowState() != target)) {
        if (entry.window) {
            co_await entry.window->CloseAsync(token);
            entry.window->RemoveScreenEscapeActions();
        }
        entry = PopWindowHistory();
    }
    if (Engine::Ref<WindowBase> current = CurrentWindow()) co_await current->CloseAsync(token);
    co_await entry.window->ResumeAsync(token, entry.restoreParameter, changeWindowInfo.TargetScreenState(),
                                       changeWindowInfo.ScreenSetupParameter());
    _currentWindow.SetValue(entry.window);
    OnWindowDidOpen();
}

// Starts the move without waiting for it. The test up front avoids taking an input block when
// there is nothing to go back to.
void WindowManager::HistoryBack() {
    if (_windowHistoryList.empty()) return;
    BackWindowAsync(_windowChangeCancellation.Token(), WindowBase::ChangeWindowInfo()).Forget();
}

Engine::Task<> WindowManager::CloseAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    HeldInputBlock block(InputBlockManager::Block("CloseAsync", __FILE__, __LINE__));
    Engine::Ref<WindowBase> current = CurrentWindow();
    if (!current) co_return;
    OnWindowWillOpen();
    co_await current->CloseAsync(token);
    // Unwinds from the top down. The screen back actions of each window left in the history go
    // too, since those windows can no longer be returned to from here.
    while (!_windowHistoryList.empty()) {
        WindowHistory entry = PopWindowHistory();
        if (entry.window) entry.window->RemoveScreenEscapeActions();
    }
    _currentWindow.SetValue(Engine::Ref<WindowBase>());
}

// The subscription goes first, so no further change request is followed during the teardown. The
// back actions are then removed one by one, because they sit in the EscapeKeyManager and would
// otherwise stay there after the history is cleared.
void WindowManager::OnDestroyInternal() {
    _windowDisposable.Dispose();
    _windowChangeCancellation.Dispose();
    for (auto& entry : _windowHistoryList) RemoveEscapeAction(entry.escapeAction);
    _windowHistoryList.clear();
}

}  // namespace OrvantaGames::Core
