/*
 * Hands out shared parameter objects for opening and restoring screens and windows. Each factory
 * builds its object on the first call and returns a reference to that same object afterwards, so
 * callers share one instance and must not treat it as their own.
 */
#include "CoreModule/Scripts/UI/VirtualScene/ScreenParameters.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowParameters.h"

namespace OrvantaGames::Core {

namespace {
// std::make_shared needs a constructor it can reach from outside the class, so this derived type
// offers a public one that passes the flag on.
struct MadeScreenSetupParameter final : ScreenSetupParameter {
    explicit MadeScreenSetupParameter(bool ignore) : ScreenSetupParameter(ignore) {}
};
struct MadeScreenRestoreParameter final : ScreenRestoreParameter {};
struct MadeWindowRestoreParameter final : WindowRestoreParameter {};
}  // namespace

const std::shared_ptr<ScreenSetupParameter>& ScreenSetupParameter::CreateDefault() {
    static const std::shared_ptr<ScreenSetupParameter> instance = std::make_shared<MadeScreenSetupParameter>(false);
    return instance;
}

const std::shared_ptr<ScreenSetupParameter>& ScreenSetupParameter::CreateIgnorePushHistory() {
    // The true flag makes WindowBase::ChangeScreenAsync close the screen being left instead of
    // adding it to the history.
    static const std::shared_ptr<ScreenSetupParameter> instance = std::make_shared<MadeScreenSetupParameter>(true);
    return instance;
}

const std::shared_ptr<ScreenRestoreParameter>& ScreenRestoreParameter::CreateDefault() {
    static const std::shared_ptr<ScreenRestoreParameter> instance = std::make_shared<MadeScreenRestoreParameter>();
    return instance;
}

const std::shared_ptr<WindowSetupParameter>& WindowSetupParameter::CreateDefault() {
    // Plain new inside a member function can use a non-public constructor, which std::make_shared
    // could not.
    static const std::shared_ptr<WindowSetupParameter> instance(new WindowSetupParameter(false));
    return instance;
}

const std::shared_ptr<WindowSetupParameter>& WindowSetupParameter::CreateIgnorePushHistory() {
    static const std::shared_ptr<WindowSetupParameter> instance(new WindowSetupParameter(true));
    return instance;
}

const std::shared_ptr<WindowRestoreParameter>& WindowRestoreParameter::CreateDefault() {
    static const std::shared_ptr<WindowRestoreParameter> instance = std::make_shared<MadeWindowRestoreParameter>();
    return instance;
}

}  // namespace OrvantaGames::Core
