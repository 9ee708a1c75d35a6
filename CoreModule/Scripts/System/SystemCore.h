#pragma once

#include <string>
#include <string_view>

#include "CoreModule/Scripts/Data/SettingData.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The root of the start-up and the holder of the loaded game setting record. The module of
// the first scene awaits SetupAsync before anything else:
//   1. fail at once on a cancelled token; 2. switch the engine's logger off;
//   3. the permanent services are created and set up (PermanentFeatureInitializer);
//   4. the scene-module manager takes the loaded scene's module and starts driving it;
//   5. the record "dat_game_setting" is loaded (its absence fails the start-up by name);
//   6. the trophy records are loaded when its trophy count is above 0; 7. the reward records.
// The first failure ends the sequence and is carried by the task; what was set up stays set
// up. A second run repeats every step (there is no guard). Main thread only.
class SystemCore {
public:
    SystemCore() = delete;

    static constexpr const char* GameSettingPath = "dat_game_setting";

    static Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Fails at once on a cancelled token; otherwise does nothing.
    static Engine::Task<> CleanupAsync(Engine::CancellationToken token);

    // The loaded game setting record as a T, or none (another type, or not loaded yet).
    template <class T>
    static Engine::Ref<T> GetSettingData() {
        return GameSettingData().template As<T>();
    }

    // The name of each start-up step as it begins, for diagnostics.
    static Engine::Rx::Observable<std::string> SetupStepAsObservable();
    // Announces a step on SetupStepAsObservable.
    static void NotifyStep(std::string_view step);

private:
    static Engine::Ref<SettingData>& GameSettingData();
};

}  // namespace OrvantaGames::Core
