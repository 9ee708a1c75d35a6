#include "CoreModule/Scripts/Manager/InputManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Tarnquill::InputManager)

namespace OrvantaGames::Tarnquill {

void InputManager::Update() {
    if (!_isTapActive || !Engine::Input::GetMouseButtonDown(0)) return;
    auto camera = Engine::Camera::Main();
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, 500.0f, Engine::Physics::DefaultRaycastLayers)) return;
    // The hit point itself: a point at the hit's straight-line distance taken as depth along
    // the view axis would lie beyond the hit for any press off that axis.
    _tapSubject.OnNext(hit.point);
}

void InputManager::OnDestroyInternal() { _tapSubject.Dispose(); }

}  // namespace OrvantaGames::Tarnquill
