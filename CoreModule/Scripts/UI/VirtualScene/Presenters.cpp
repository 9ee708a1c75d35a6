/*
 * Gives the header and footer their base reactions to window events: a screen change stores the
 * id, then calls the overridable hook, and the header also drops the old screen's subscriptions.
 */
#include "CoreModule/Scripts/UI/VirtualScene/FooterPresenter.h"
#include "CoreModule/Scripts/UI/VirtualScene/HeaderPresenter.h"

namespace OrvantaGames::Core {

void HeaderPresenter::SetScreenState(int32_t screenState) {
    // Clearing must come before the hook, or the subscriptions it adds for the new screen would be
    // lost at once.
    StateDisposable.Clear();
    CurrentScreenState = screenState;
    OnScreenStateChange(screenState);
}

void HeaderPresenter::OnWindowDidClosed(int32_t) { StateDisposable.Clear(); }
void HeaderPresenter::OnWindowDidSuspended(int32_t) { StateDisposable.Clear(); }
void HeaderPresenter::OnWindowWillOpen(int32_t) {}
// Nothing is cleared here, so this relies on the suspension having emptied StateDisposable.
void HeaderPresenter::OnWindowWillResume(int32_t) { OnScreenStateChange(CurrentScreenState); }
void HeaderPresenter::OnScreenStateChange(int32_t) {}

void FooterPresenter::SetScreenState(int32_t screenState) {
    CurrentScreenState = screenState;
    OnScreenStateChange(screenState);
}

void FooterPresenter::OnWindowDidClosed(int32_t) {}
void FooterPresenter::OnWindowDidSuspended(int32_t) {}
void FooterPresenter::OnWindowWillOpen(int32_t) {}
void FooterPresenter::OnWindowWillResume(int32_t) {}
void FooterPresenter::OnScreenStateChange(int32_t) {}

}  // namespace OrvantaGames::Core
