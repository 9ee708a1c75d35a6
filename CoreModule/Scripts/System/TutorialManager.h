#pragma once

#include <cstdint>

#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Holds the tutorial progress read at start-up. Its state belongs to the running engine.
class TutorialManager {
public:
    TutorialManager() = delete;

    static constexpr const char* TutorialProgressKey = "TutorialProgress";

    // A cancelled task, changing nothing, when the token is already cancelled; otherwise sets
    // the current state (its subscribers hear of a change) and gives a completed task.
    static Engine::Task<> SetupAsync(Engine::CancellationToken token, int32_t tutorialStateType);

    // Sets the current state, then publishes its value on the update stream.
    static void OnUpdateTutorialState(int32_t tutorialState);

    // The current state itself; 0 until set.
    static Engine::Rx::ReactiveProperty<int32_t>& CurrentTutorialStateType();
    static Engine::Rx::Observable<int32_t> OnUpdateTutorialStateAsObservable();
};

}  // namespace OrvantaGames::Core
