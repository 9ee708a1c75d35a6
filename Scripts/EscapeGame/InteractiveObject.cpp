/*
 * Decides when a scene object is shown and passes camera changes on to its behaviours. Setup
 * builds the working list from the serialized one, and camera changes and solved mysteries then
 * both go through CheckEnable to set the visibility. Behaviours must be set up before the camera
 * is followed, because their answers decide the result.
 */
#include "Scripts/EscapeGame/InteractiveObject.h"

#include <algorithm>
#include <string>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveObject)

namespace OrvantaGames::Brimwald {

namespace {
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

// An empty cut becomes None, so on a camera change it matches an object whose target cut is None.
Constants::CameraCutType CutOf(const Engine::Ref<CameraCut>& cut) {
    return cut ? cut->CameraCutType() : Constants::CameraCutType::None;
}
}  // namespace

void InteractiveObject::Setup() {
    // Filled from the serialized list, which stays untouched, so another Setup starts again from
    // the designer's order. Missing references are reported and left out.
    std::vector<Engine::Ref<InteractiveBehaviour>> sorted;
    sorted.reserve(_interactiveBehaviourTemplates.size());
    for (const auto& behaviour : _interactiveBehaviourTemplates) {
        if (behaviour) sorted.push_back(behaviour);
        else Report("InteractiveObject '" + Name() + "': a behaviour reference is missing.");
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Sortorder() < b->Sortorder(); });
    _interactiveBehaviours = std::move(sorted);
    for (const auto& behaviour : _interactiveBehaviours) behaviour->Setup();

    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    if (auto cameraManager = CameraManager::Instance()) {
        _setupDisposable.Add(cameraManager->CurrentCamera().Subscribe(
            [this](const Engine::Ref<CameraCut>& cut) { OnCameraChanged(CutOf(cut)); }));
    } else {
        Report("InteractiveObject '" + Name() + "': no CameraManager to follow.");
    }
    if (auto gameSystem = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>()) {
        _setupDisposable.Add(gameSystem->SolvedMysteryAsObservable().Subscribe([this](const auto&) {
            auto cameraManager = CameraManager::Instance();
            if (!cameraManager) return;
            const Engine::Ref<CameraCut>& current = cameraManager->CurrentCamera().Value();
            // Without a current cut the visibility stays as it is.
            if (!current) return;
            Core::Extensions::ChangeActive(gameObject(), CheckEnable(current->CameraCutType()));
        }));
    } else {
        Report("InteractiveObject '" + Name() + "': no BrimwaldGameSystem to follow.");
    }
}

void InteractiveObject::OnCameraChanged(Constants::CameraCutType cutType) {
    const bool enabled = CheckEnable(cutType);
    Core::Extensions::ChangeActive(gameObject(), enabled);
    // A behaviour's handler may change the object: walk a copy.
    const auto behaviours = _interactiveBehaviours;
    for (const auto& behaviour : behaviours) {
        if (!behaviour) continue;
        // The flag is for the whole object, not the single behaviour: if one of two behaviours is
        // active on the current cut, both get OnActivate; if neither is, both get OnDeactivate
        // even though the cut matches.
        if (enabled) behaviour->OnActivate();
        else behaviour->OnDeactivate();
    }
}

bool InteractiveObject::CheckEnable(Constants::CameraCutType cutType) const {
    if (cutType != _targetCameraCutType || _interactiveBehaviours.empty()) return false;
    for (const auto& behaviour : _interactiveBehaviours) {
        if (behaviour && behaviour->CheckActive()) return true;
    }
    return false;
}

void InteractiveObject::Cleanup() {
    // Subscriptions end first, so no camera change or announcement reaches behaviours that are
    // being cleaned up. The list itself is kept.
    _setupDisposable.Clear();
    const auto behaviours = _interactiveBehaviours;
    for (const auto& behaviour : behaviours) {
        if (behaviour) behaviour->Cleanup();
    }
}

void InteractiveObject::OnDestroy() { _setupDisposable.Dispose(); }

}  // namespace OrvantaGames::Brimwald
