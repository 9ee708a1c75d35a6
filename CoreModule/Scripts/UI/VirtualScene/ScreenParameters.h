#pragma once

#include <memory>

namespace OrvantaGames::Core {

// How a screen is opened. Only two instances are made, the default one and the ignore-push
// one: with IgnorePushHistory the screen being left is closed instead of being hidden and
// kept in its window's history with a back action. A missing (null) parameter counts as the
// default instance wherever one is taken.
class ScreenSetupParameter {
public:
    virtual ~ScreenSetupParameter() = default;

    bool IgnorePushHistory() const noexcept { return _ignorePushHistory; }

    static const std::shared_ptr<ScreenSetupParameter>& CreateDefault();
    static const std::shared_ptr<ScreenSetupParameter>& CreateIgnorePushHistory();

    // The parameter itself, or the default instance for none.
    static const std::shared_ptr<ScreenSetupParameter>& OrDefault(const std::shared_ptr<ScreenSetupParameter>& p) {
        return p ? p : CreateDefault();
    }

protected:
    explicit ScreenSetupParameter(bool ignorePushHistory) : _ignorePushHistory(ignorePushHistory) {}
    void SetIgnorePushHistory(bool value) noexcept { _ignorePushHistory = value; }

private:
    bool _ignorePushHistory = false;
};

// What a screen hands back to itself when its window returns to it from the history. The
// base carries nothing; a screen may return its own subclass from CreateRestoreParameter.
class ScreenRestoreParameter {
public:
    virtual ~ScreenRestoreParameter() = default;
    static const std::shared_ptr<ScreenRestoreParameter>& CreateDefault();

protected:
    ScreenRestoreParameter() = default;
};

}  // namespace OrvantaGames::Core
