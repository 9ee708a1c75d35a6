/*
 * Keeps a current tutorial state and a separate stream of update events, both in one state object
 * per engine. SetupAsync changes only the current state, while OnUpdateTutorialState changes it
 * and then also emits an event.
 */
#include "CoreModule/Scripts/System/TutorialManager.h"

#include <memory>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "Engine/Rx/Subject.h"

namespace OrvantaGames::Core {

namespace {
struct TutorialState {
    Engine::Rx::Subject<int32_t> updateTutorialState;
    Engine::Rx::ReactiveProperty<int32_t> currentTutorialStateType{0};
};
TutorialState& State() {
    static detail::PerEngineSlot<std::shared_ptr<TutorialState>> slot;
    auto& state = slot.Get();
    // Created on first use, so callers may subscribe before SetupAsync has run.
    if (!state) state = std::make_shared<TutorialState>();
    return *state;
}
}  // namespace

Engine::Task<> TutorialManager::SetupAsync(Engine::CancellationToken token, int32_t tutorialStateType) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    State().currentTutorialStateType.SetValue(tutorialStateType);
    return Engine::Task<>::CompletedTask();
}

void TutorialManager::OnUpdateTutorialState(int32_t tutorialState) {
    TutorialState& state = State();
    state.currentTutorialStateType.SetValue(tutorialState);
    // The property is set first, so stream subscribers reading it see the new state. The value is
    // read back, so a change made by a property subscriber is what gets published.
    state.updateTutorialState.OnNext(state.currentTutorialStateType.Value());
}

Engine::Rx::ReactiveProperty<int32_t>& TutorialManager::CurrentTutorialStateType() {
    return State().currentTutorialStateType;
}

Engine::Rx::Observable<int32_t> TutorialManager::OnUpdateTutorialStateAsObservable() {
    return State().updateTutorialState.AsObservable();
}

}  // namespace OrvantaGames::Core
