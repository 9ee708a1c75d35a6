#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"

namespace OrvantaGames::Core {

// The registry and navigator of the windows. It creates every window once from the record
// "dat_virtual_scene_setting", keeps the current window, and keeps a window history of the
// windows that were left without being closed. Each history entry owns one action on the
// back-key stack (going back to it); whenever an entry is unwound (by the back key, a change
// request, or CloseAsync) its action is removed by identity, and so are the screen actions
// of the windows that are left through a request or unwound, so that no stale action is left
// to swallow a back press. It follows the window-change requests of the current window.
//
// Operations hold an input block for their whole run (released in every case) and fail at
// once on a cancelled token, before any change. Runs started by the back key and by followed
// requests use the manager's own token and leave their failures to the exception channel.
// Windows are kept in creation order. A null set-up parameter counts as the default one.
class WindowManager final : public SceneRelatedBehaviour<WindowManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.WindowManager")

public:
    struct WindowHistory {
        Engine::Ref<WindowBase> window;
        std::shared_ptr<WindowRestoreParameter> restoreParameter;
        EscapeKeyManager::Handle escapeAction;
    };

    WindowManager();
    ~WindowManager() override;

    static void DescribeFields(Engine::FieldTable<WindowManager>& t) {
        t.Field("_windowCanvas", &WindowManager::_windowCanvas);
    }

    // Creates and sets up every window of the setting record. Without the record (or with a
    // record of another type) the manager has no windows: this is reported on the exception
    // channel and the set-up succeeds. A duplicate window id fails the set-up.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Makes window windowState current, opened on screen screenState. An id that is not
    // registered fails with KeyNotFoundException before anything changes.
    Engine::Task<> OpenWindowAsync(Engine::CancellationToken token, int32_t windowState,
                                   std::shared_ptr<WindowSetupParameter> windowSetupParameter, int32_t screenState,
                                   std::shared_ptr<ScreenSetupParameter> screenSetupParameter);
    // Goes back in the window history: to the top entry (window id 0 or below), or to the
    // entry of that window, closing the ones above. A positive id that is not in the history
    // does nothing.
    Engine::Task<> BackWindowAsync(Engine::CancellationToken token, WindowBase::ChangeWindowInfo changeWindowInfo);
    // Closes the current window, forgets the history with its back actions and leaves no
    // current window. Without a current window nothing changes.
    Engine::Task<> CloseAsync(Engine::CancellationToken token);
    // The back action of a history entry: goes back to the top entry, if any.
    void HistoryBack();

    std::size_t GetWindowHistoryCount() const noexcept { return _windowHistoryList.size(); }
    // The window ids of the history, bottom first.
    std::vector<int32_t> WindowHistoryStates() const;
    Engine::Ref<WindowBase> CurrentWindow() const { return _currentWindow.Value(); }
    Engine::Rx::ReadOnlyReactiveProperty<Engine::Ref<WindowBase>> CurrentActiveWindow() const {
        return _currentWindow.ToReadOnlyReactiveProperty();
    }
    // The registered window with this id, or none.
    Engine::Ref<WindowBase> FindWindow(int32_t windowState) const;
    std::size_t WindowCount() const noexcept { return _windowList.size(); }

protected:
    void OnDestroyInternal() override;

private:
    Engine::Task<> LoadVirtualSceneAsync(Engine::CancellationToken token);
    Engine::Task<> SetupInternalAsync(Engine::CancellationToken token);
    void OnWindowWillOpen();
    void OnWindowDidOpen();
    Engine::Task<> ChangeWindowAsync(Engine::CancellationToken token, WindowBase::ChangeWindowInfo info);
    WindowHistory PopWindowHistory();

    SimpleCancellation _windowChangeCancellation;
    SimpleDisposable _windowDisposable;
    std::vector<std::pair<int32_t, Engine::Ref<WindowBase>>> _windowList;
    std::vector<WindowHistory> _windowHistoryList;  // top = back
    Engine::Rx::ReactiveProperty<Engine::Ref<WindowBase>> _currentWindow;
    Engine::Ref<Engine::UI::Canvas> _windowCanvas;
};

}  // namespace OrvantaGames::Core
