#pragma once

#include <memory>

namespace OrvantaGames::Core {

// How a window is opened: the default instance or the ignore-push one (the window being
// left is closed instead of suspended and kept in the window history). Only these two
// instances exist; a missing (null) parameter counts as the default instance.
class WindowSetupParameter {
public:
    bool IgnorePushHistory() const noexcept { return _ignorePushHistory; }

    static const std::shared_ptr<WindowSetupParameter>& CreateDefault();
    static const std::shared_ptr<WindowSetupParameter>& CreateIgnorePushHistory();

    static const std::shared_ptr<WindowSetupParameter>& OrDefault(const std::shared_ptr<WindowSetupParameter>& p) {
        return p ? p : CreateDefault();
    }

private:
    explicit WindowSetupParameter(bool ignorePushHistory) : _ignorePushHistory(ignorePushHistory) {}
    bool _ignorePushHistory;
};

// What a window hands back to itself when it is resumed from the window history. The base
// carries nothing; a window may return its own subclass from CreateRestoreParameter.
class WindowRestoreParameter {
public:
    virtual ~WindowRestoreParameter() = default;
    static const std::shared_ptr<WindowRestoreParameter>& CreateDefault();

protected:
    WindowRestoreParameter() = default;
};

}  // namespace OrvantaGames::Core
