#pragma once

#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Camera.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Core {

// Full-screen effects through an overlay camera of the main camera: for an effect type it
// gives the overlay camera the effect's background colour, turns it on, shows the effect's
// object for a number of seconds and turns both off again, also when the play is cancelled.
// The effect types are the game's ScreenFxType values.
//
// When created, an overlay camera that is set is turned off; when enabled without one, the
// manager's own object is made inactive. A per-scene singleton; main thread only.
class ScreenFxManager final : public SceneRelatedBehaviour<ScreenFxManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ScreenFxManager")

public:
    using ScreenFxType = Brimwald::Constants::ScreenFxType;

    struct ScreenFxInfo {
        static void DescribeFields(Engine::FieldTable<ScreenFxInfo>& t) {
            t.Field("cameraBackgroundColor", &ScreenFxInfo::cameraBackgroundColor);
            t.Field("targetObject", &ScreenFxInfo::targetObject);
        }
        Engine::Color cameraBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
        Engine::Ref<Engine::GameObject> targetObject;
    };
    struct SerializeInfo {
        static void DescribeFields(Engine::FieldTable<SerializeInfo>& t) {
            t.Field("screenFxType", &SerializeInfo::screenFxType);
            t.Field("screenFxInfo", &SerializeInfo::screenFxInfo);
            t.Field("offsetFromCameraPosition", &SerializeInfo::offsetFromCameraPosition);
        }
        ScreenFxType screenFxType = ScreenFxType::None;
        ScreenFxInfo screenFxInfo;
        // Kept for the designer; no operation reads it.
        Engine::Vector3 offsetFromCameraPosition{};
    };

    ScreenFxManager() = default;
    static void DescribeFields(Engine::FieldTable<ScreenFxManager>& t) {
        t.Field("_overlayCamera", &ScreenFxManager::_overlayCamera);
        t.Field("_fxInfoList", &ScreenFxManager::_fxInfoList);
    }

    // Hides every entry's object, turns the overlay camera off and puts it on the main
    // camera's overlay stack (through the camera manager, reported by name when there is none).
    void Setup();
    // Plays the effect of the type for duration seconds of scaled engine time. A type without
    // an entry completes at once and changes nothing. Fails at once on a cancelled token; a
    // cancellation during the wait turns the camera and the object off before the task fails.
    Engine::Task<> PlayAsync(Engine::CancellationToken token, float duration, ScreenFxType screenFxType);
    // The first entry of that type, or none.
    const ScreenFxInfo* GetScreenFxInfo(ScreenFxType screenFxType) const;

    const Engine::Ref<Engine::Camera>& OverlayCamera() const noexcept { return _overlayCamera; }

protected:
    void AwakeInternal() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Camera> _overlayCamera;
    std::vector<SerializeInfo> _fxInfoList;
};

}  // namespace OrvantaGames::Core
