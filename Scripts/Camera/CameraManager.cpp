/*
 * Switches the scene between its camera cuts, turns touches into world taps and plays faded event
 * camera sequences. Cameras are shown and hidden by switching their objects on and off, starting
 * from everything off in AwakeInternal, which also caches the main camera and the layer mask that
 * taps need. Update claims a touch and passes what it hits to the game system, and LateUpdate
 * gives the claim back, so the two work as a pair through _touchId. The event sequence holds an
 * input block for its whole length, which also keeps TryTap from acting.
 */
#include "Scripts/Camera/CameraManager.h"

#include <memory>
#include <string>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Time.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::CameraCut)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::EventCamera)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::CameraManager)

namespace OrvantaGames::Core {

void EventCamera::Play() { Extensions::ChangeActive(Engine::Ref<Engine::Component>(this), true); }

void EventCamera::Stop() { Extensions::ChangeActive(Engine::Ref<Engine::Component>(this), false); }

}  // namespace OrvantaGames::Core

namespace OrvantaGames::Brimwald {

namespace {

// Logs the message as an exception without throwing it, so the caller carries on and has to return
// by itself if it cannot continue.
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

// Releases what it holds when it goes out of scope, whichever way the coroutine ends.
struct ReleaseOnExit {
    Engine::Disposable held;
    ~ReleaseOnExit() { held.Dispose(); }
};

// An entry may leave its start or end camera unset, so an empty reference is accepted.
void StopCamera(const Engine::Ref<Core::EventCamera>& camera) {
    if (camera) camera->Stop();
}

Engine::Task<> FadeOutAsync(Engine::CancellationToken token, Engine::Color color, float duration) {
    if (!Core::FadeManager::Exists() || !Core::FadeManager::Scene()) {
        Report("CameraManager: no scene fader; the event camera plays without fades.");
        co_return;
    }
    co_await Core::FadeManager::Scene()->FadeOutAsync(token, color, duration);
}

// Ends quietly without a fader, because the fade-out that comes before each fade-in has already
// reported it.
Engine::Task<> FadeInAsync(Engine::CancellationToken token, float duration) {
    if (!Core::FadeManager::Exists() || !Core::FadeManager::Scene()) co_return;
    co_await Core::FadeManager::Scene()->FadeInAsync(token, duration);
}

}  // namespace

// With every cut off, the first ChangeCamera leaves just one active. The main camera is looked up
// only here: if there is none at this point, TryTap keeps returning early and SetOverlayCamera
// keeps reporting.
void CameraManager::AwakeInternal() {
    for (const auto& cut : _cameraCutList) Core::Extensions::TryChangeActive(cut, false);
    for (const auto& info : _eventCameraInfoList) {
        StopCamera(info.startCamera);
        StopCamera(info.endCamera);
    }
    _mainCamera = Engine::Camera::Main();
    _layerMask = Engine::LayerMask::GetMask("InteractiveObject", "ObjectControl");
}

// ---- cuts ---------------------------------------------------------------------------------

bool CameraManager::HasCameraCut(Constants::CameraCutType cutType) const {
    for (const auto& cut : _cameraCutList) {
        if (cut && cut->CameraCutType() == cutType) return true;
    }
    return false;
}

void CameraManager::ChangeCamera(Constants::CameraCutType cutType) {
    Engine::Ref<CameraCut> current = _currentCamera.Value();
    if (current && current->CameraCutType() == cutType) {
        // The cut's object may have been switched off since it became current, so it is switched
        // on again; the value is not set, and so nobody is notified.
        Core::Extensions::ChangeActive(current, true);
        return;
    }
    // The new cut is looked up before the old one is touched, so an unknown type cannot leave the
    // scene without a cut.
    Engine::Ref<CameraCut> next;
    for (const auto& cut : _cameraCutList) {
        if (cut && cut->CameraCutType() == cutType) {
            next = cut;
            break;
        }
    }
    if (!next) {
        Report("CameraManager: no camera cut " + std::string(Engine::EnumToString(cutType)) +
               "; the current cut stays.");
        return;
    }
    // The order matters to subscribers: one that runs inside SetValue finds the old cut already
    // off and the new one not yet on.
    if (current) Core::Extensions::ChangeActive(current, false);
    _currentCamera.SetValue(next);
    Core::Extensions::ChangeActive(next, true);
}

void CameraManager::SetActiveTitleCamera(bool active) {
    Core::Extensions::TryChangeActive(_titleCamera, active);
    // Overwrites whatever SetRaycastActive set before. The flag starts as false, so no tap is
    // taken until one of these two methods turns it on.
    _isRaycastActive = !active;
}

Engine::Ref<Engine::VirtualCamera> CameraManager::GetCurrentVirtualCamera() const {
    return _brain ? _brain->ActiveVirtualCamera().Value() : Engine::Ref<Engine::VirtualCamera>();
}

void CameraManager::SetOverlayCamera(const Engine::Ref<Engine::Camera>& camera) {
    if (!_mainCamera) {
        Report("CameraManager: no main camera for the overlay camera.");
        return;
    }
    _mainCamera->AddOverlayCamera(camera);
}

// ---- taps ---------------------------------------------------------------------------------

void CameraManager::Update() { TryTap(); }

void CameraManager::TryTap() {
    if (!_mainCamera || !_isRaycastActive || Core::InputBlockManager::IsBlocked() || _touchId) return;
    // While a dialog is open the world takes no taps.
    if (auto dialogs = Core::DialogManager::Instance(); dialogs && dialogs->IsOpen()) return;
    if (Engine::Input::TouchCount() <= 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Began) return;
    const Engine::Vector3 point{touch.position.x, touch.position.y, 0.0f};

    // The frame count serves as the pointer id, which gives each frame its own: a tap in frame 120
    // reserves 120, and LateUpdate cancels 120. Without a UI system the tap goes on with no
    // reservation.
    const int32_t pointerId = Engine::Time::FrameCount();
    if (auto ui = Core::UISystem::Instance()) {
        if (!ui->ReservePointer(pointerId)) return;
    }
    // Set before the raycast, so that LateUpdate releases the slot whichever of the returns below
    // is taken.
    _touchId = pointerId;

    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(_mainCamera->ScreenPointToRay(point), hit, RaycastDistanceMax, _layerMask)) return;
    auto gameSystem = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!gameSystem || gameSystem->CurrentGameStatus().Value() != Constants::GameStatus::Playing) return;
    auto hitObject = hit.gameObject();
    if (!hitObject) return;
    // The controller first, then the object's walk, when the hit object carries both.
    if (auto controller = hitObject->GetComponent<ObjectController>();
        controller && controller->Enabled() && hitObject->ActiveInHierarchy()) {
        gameSystem->OnTapObjectController(controller);
    }
    if (auto interactive = hitObject->GetComponent<InteractiveObject>()) gameSystem->OnTapInteractiveObject(interactive);
}

// The id is cleared even when the UI system is gone; if it stayed set, TryTap would refuse every
// later touch.
void CameraManager::LateUpdate() {
    if (!_touchId) return;
    if (auto ui = Core::UISystem::Instance()) ui->CancelPointer(*_touchId);
    _touchId.reset();
}

// ---- event cameras ------------------------------------------------------------------------

Engine::Task<> CameraManager::PlayEventCameraAsync(Engine::CancellationToken token,
                                                   Constants::EventCameraType eventCameraType) {
    // Checked before the block is taken, so a token that is already cancelled never blocks input.
    token.ThrowIfCancellationRequested();
    ReleaseOnExit block{Core::InputBlockManager::Block()};
    const EventCameraInfo* found = nullptr;
    // There is no break, so a later entry replaces an earlier one: with entries 1 and 4 of the
    // same type, 4 is played.
    for (const auto& info : _eventCameraInfoList) {
        if (info.eventCameraType == eventCameraType) found = &info;
    }
    if (!found) co_return;
    // Copied so that nothing after the first wait depends on a pointer into the list.
    const EventCameraInfo info = *found;
    auto registration = token.Register([start = info.startCamera, end = info.endCamera] {
        StopCamera(start);
        StopCamera(end);
    });
    // Locals are destroyed in reverse order: the cancelled run's cameras stop first, then the
    // callback is unregistered, and the input block goes last.
    ReleaseOnExit unregister{registration.AsDisposable()};
    // A wait of this sequence may end it, inside Cancel, before the registration above is
    // reached: a cancelled run stops its cameras on the way out as well.
    ReleaseOnExit stopWhenCancelled{Engine::Disposable::Create([token, start = info.startCamera, end = info.endCamera] {
        if (!token.IsCancellationRequested()) return;
        StopCamera(start);
        StopCamera(end);
    })};

    // Both cameras are switched while the picture is faded out, so the cuts are hidden. The start
    // camera is not stopped when the end camera comes on; they stay active together until after
    // the second fade-out. With the default times and a duration of 3, the waits add up to 0.2 +
    // 0.1 + 3 + 0.2 + 0.2 + 0.1 = 3.8, plus the three yields.
    co_await FadeOutAsync(token, info.fadeColor, info.fadeOutDuration);
    if (info.startCamera) info.startCamera->Play();
    co_await Engine::Yield(token);
    if (info.endCamera) info.endCamera->Play();
    co_await Engine::Yield(token);
    co_await FadeInAsync(token, info.fadeInDuration);
    co_await Engine::Delay(info.duration, token);
    co_await FadeOutAsync(token, info.fadeColor, info.fadeOutDuration);
    StopCamera(info.startCamera);
    StopCamera(info.endCamera);
    co_await Engine::Yield(token);
    co_await Engine::Delay(info.finishWaitDuration, token);
    co_await FadeInAsync(token, info.fadeInDuration);
}

}  // namespace OrvantaGames::Brimwald
