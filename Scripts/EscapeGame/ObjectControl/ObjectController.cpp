/*
 * Takes a tap along a fixed path: OnTap asks Check, picks the advanced or the current index, and
 * hands it to the virtual OnTapInternal, where derived controllers act. The index lives here, and
 * ShowOnlyTarget turns it into what is visible.
 */
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Scripts/Camera/CameraManager.h"


namespace OrvantaGames::Brimwald {

namespace {

// The current cut of the scene's camera manager; none without a manager or a cut.
Engine::Ref<CameraCut> CurrentCut() {
    auto manager = CameraManager::Instance();
    if (!manager) return {};
    return manager->CurrentCamera().Value();
}

}  // namespace

void ObjectController::Awake() { OnAwakeInternal(); }

void ObjectController::OnDestroy() {
    // Derived cleanup runs first, while the index has not yet been disposed.
    OnDestroyInternal();
    _currentIndex.Dispose();
}

void ObjectController::OnTap() {
    if (!Check()) return;
    if (AutoUpdateIndex()) {
        // The index is set, and its observers notified, before OnTapInternal runs.
        OnTapInternal(IncrementIndex());
    } else {
        OnTapInternal(_currentIndex.Value());
    }
}

bool ObjectController::Check() const {
    if (_checkFunc && !_checkFunc()) return false;
    auto cut = CurrentCut();
    return !cut || cut->CameraCutType() == _cameraCut;
}

int32_t ObjectController::IncrementIndex() {
    const int32_t count = GetTargetCount();
    if (count <= 0) return 0;
    // With 4 targets the index goes 0, 1, 2, 3 and then (3 + 1) % 4 = 0.
    const int32_t next = (_currentIndex.Value() + 1) % count;
    _currentIndex.SetValue(next);
    return next;
}

void ObjectController::SetForceIndex(int32_t index) { _currentIndex.SetValue(index); }

bool ObjectController::OnTapInternal(int32_t) {
    auto cut = CurrentCut();
    return cut && cut->CameraCutType() == _cameraCut;
}

void ObjectController::ShowOnlyTarget(int32_t index) {
    for (std::size_t i = 0; i < _activeTargets.size(); ++i) {
        // An index outside the list, such as 5 with three targets, matches none, so all are
        // switched off.
        Core::Extensions::TryChangeActive(_activeTargets[i], static_cast<int32_t>(i) == index);
    }
}

}  // namespace OrvantaGames::Brimwald
