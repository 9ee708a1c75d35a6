#pragma once

#include <string>

namespace OrvantaGames::Core::Tween {

// Names a tween behaviour kind for editing tools; each concrete behaviour gives one through
// its static Setting(). No run-time code reads it.
class TweenBehaviourSettingAttribute {
public:
    explicit TweenBehaviourSettingAttribute(std::string displayName) : _displayName(std::move(displayName)) {}

    const std::string& DisplayName() const noexcept { return _displayName; }
    void SetDisplayName(std::string displayName) { _displayName = std::move(displayName); }

private:
    std::string _displayName;
};

}  // namespace OrvantaGames::Core::Tween
