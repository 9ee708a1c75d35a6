/*
 * Shows the target at the index on waking, after a forced index, and after a tap that the base
 * accepts; OnTap has advanced the index before OnTapInternal gets it.
 */
#include "Scripts/EscapeGame/ObjectControl/ActiveController.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ActiveController)

namespace OrvantaGames::Brimwald {

bool ActiveController::OnTapInternal(int32_t index) {
    const bool result = ObjectController::OnTapInternal(index);
    if (result) ShowOnlyTarget(index);
    return result;
}

void ActiveController::SetForceIndex(int32_t index) {
    ObjectController::SetForceIndex(index);
    ShowOnlyTarget(index);
}

void ActiveController::OnAwakeInternal() { ShowOnlyTarget(CurrentIndex().Value()); }

}  // namespace OrvantaGames::Brimwald
