#pragma once

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"

namespace OrvantaGames::Tarnquill {

// Turns a press of the primary pointer on the 3D world into the world point that was
// pressed, published on TapAsObservable: in every frame in which the pointer button went
// down while taps are active, a ray from the main camera through the pointer position
// (at most 500 units, the default layer mask) is cast and the point where it hits is
// published; a press on empty space publishes nothing. Taps start inactive. Without a main
// camera the per-frame step fails (NullReferenceException, reported by the engine).
class InputManager final : public Core::SceneRelatedBehaviour<InputManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Tarnquill.InputManager")
public:
    InputManager() = default;

    bool IsTapActive() const noexcept { return _isTapActive; }
    void SetInputActive(bool active) noexcept { _isTapActive = active; }
    Engine::Rx::Observable<Engine::Vector3> TapAsObservable() const { return _tapSubject; }

protected:
    void Update() override;
    // Ends the tap stream (its subscribers hear nothing more).
    void OnDestroyInternal() override;

private:
    bool _isTapActive = false;
    Engine::Rx::Subject<Engine::Vector3> _tapSubject;
};

}  // namespace OrvantaGames::Tarnquill
