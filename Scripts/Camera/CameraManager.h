#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Render/VirtualCameraBrain.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Camera/CameraCut.h"
#include "Scripts/Camera/EventCamera.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The views of the game scene and the world's tap input.
//
// Exactly one camera cut is active at a time (ChangeCamera); event cameras and the title
// camera are shown over it without changing it. Every frame, while taps are looked for, the
// first touch in the frame it begins becomes a tap unless input is blocked, a dialog is open
// or a UI element holds the UI pointer slot; the tap reserves the slot under the frame
// count for that frame only (released after all updates), is cast 50 units into the layers
// "InteractiveObject" and "ObjectControl", and, with the game status Playing, goes to the
// hit object's enabled object controller, then to its interactive object. Main thread only.
class CameraManager final : public Core::SceneRelatedBehaviour<CameraManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.CameraManager")

public:
    static constexpr float RaycastDistanceMax = 50.0f;

    // One scripted camera sequence.
    struct EventCameraInfo {
        static void DescribeFields(Engine::FieldTable<EventCameraInfo>& t) {
            t.Field("eventCameraType", &EventCameraInfo::eventCameraType);
            t.Field("startCamera", &EventCameraInfo::startCamera);
            t.Field("endCamera", &EventCameraInfo::endCamera);
            t.Field("fadeColor", &EventCameraInfo::fadeColor);
            t.Field("fadeInDuration", &EventCameraInfo::fadeInDuration);
            t.Field("fadeOutDuration", &EventCameraInfo::fadeOutDuration);
            t.Field("finishWaitDuration", &EventCameraInfo::finishWaitDuration);
            t.Field("duration", &EventCameraInfo::duration);
        }
        Constants::EventCameraType eventCameraType = Constants::EventCameraType::InvokeCrystalGrave;
        Engine::Ref<Core::EventCamera> startCamera;
        Engine::Ref<Core::EventCamera> endCamera;
        Engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
        float fadeInDuration = 0.1f;
        float fadeOutDuration = 0.2f;
        float finishWaitDuration = 0.2f;
        float duration = 0.0f;
    };

    CameraManager() = default;
    static void DescribeFields(Engine::FieldTable<CameraManager>& t) {
        t.Field("_cameraCutList", &CameraManager::_cameraCutList);
        t.Field("_brain", &CameraManager::_brain);
        t.Field("_eventCameraInfoList", &CameraManager::_eventCameraInfoList);
        t.Field("_titleCamera", &CameraManager::_titleCamera);
    }

    // The current cut; none until the first switch. Notifies each change.
    const Engine::Rx::ReadOnlyReactiveProperty<Engine::Ref<CameraCut>>& CurrentCamera() const noexcept {
        return _currentCamera;
    }
    // Switches the active cut. The current cut's own type re-activates it without notifying.
    // Another type: the current cut is switched off and the first cut object of that type
    // becomes current and active. A type no cut object has changes nothing and is reported.
    void ChangeCamera(Constants::CameraCutType cutType);
    // Some cut object of the list has the type.
    bool HasCameraCut(Constants::CameraCutType cutType) const;
    // Shows or hides the title camera; taps are looked for only while it is hidden.
    void SetActiveTitleCamera(bool active);
    void SetRaycastActive(bool active) noexcept { _isRaycastActive = active; }
    bool IsRaycastActive() const noexcept { return _isRaycastActive; }
    // The brain's active virtual camera; none without a brain.
    Engine::Ref<Engine::VirtualCamera> GetCurrentVirtualCamera() const;
    // Adds the camera to the main camera's overlay stack unless it is already there.
    void SetOverlayCamera(const Engine::Ref<Engine::Camera>& camera);
    // Plays the sequence of the type (the last entry of that type): under an input block,
    // fades out, shows the start then the end camera, fades in, waits its duration, fades
    // out, stops both cameras, waits, fades in. Fails at once on a cancelled token; a
    // cancellation stops both cameras and releases the block (the fader stays as it is).
    // Without an entry of the type it ends at once.
    Engine::Task<> PlayEventCameraAsync(Engine::CancellationToken token, Constants::EventCameraType eventCameraType);

protected:
    void AwakeInternal() override;
    void Update() override;
    void LateUpdate() override;

private:
    void TryTap();

    std::vector<Engine::Ref<CameraCut>> _cameraCutList;
    Engine::Ref<Engine::VirtualCameraBrain> _brain;
    std::vector<EventCameraInfo> _eventCameraInfoList;
    Engine::Ref<Core::EventCamera> _titleCamera;

    Engine::Rx::ReactiveProperty<Engine::Ref<CameraCut>> _currentCamera;
    bool _isRaycastActive = false;
    Engine::Ref<Engine::Camera> _mainCamera;
    int32_t _layerMask = 0;
    std::optional<int32_t> _touchId;
};

}  // namespace OrvantaGames::Brimwald
