#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/Stage.h"

namespace OrvantaGames::Brimwald {

// Loads the stage scenes ("stage_{n}", n from Constants::GetActualStageTypeInt) on top of the
// game scene, one at a time: places the loaded stage by its placement entry, applies its
// render settings and sets up its interactive objects.
//
// Changes run one after another: a change that starts while another runs waits until that
// one has ended (however it ends). An engine load or unload, once started, is always
// awaited to its end; a cancellation during one is acted on afterwards: whatever this change
// loaded is unloaded again (by its scene handle) before the change fails with cancellation.
// So at most one stage scene is loaded, and CurrentStage is its Stage (none while the
// stage is being replaced). A stage scene without a Stage root object, or a stage without a
// placement entry, fails the change with InvalidOperationException naming it (and is
// unloaded). Main thread only.
class InteractiveObjectManager final : public Core::SceneRelatedBehaviour<InteractiveObjectManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveObjectManager")

public:
    // Where one stage is placed.
    class StagePositionInfo {
    public:
        static void DescribeFields(Engine::FieldTable<StagePositionInfo>& t) {
            t.Field("_stageType", &StagePositionInfo::_stageType);
            t.Field("_position", &StagePositionInfo::_position);
            t.Field("_angles", &StagePositionInfo::_angles);
        }
        Constants::StageType StageType() const noexcept { return _stageType; }
        Engine::Vector3 Position() const noexcept { return _position; }
        // Euler angles in degrees.
        Engine::Vector3 Angles() const noexcept { return _angles; }

    private:
        Constants::StageType _stageType = Constants::StageType::Area1;
        Engine::Vector3 _position{};
        Engine::Vector3 _angles{};
    };

    InteractiveObjectManager() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveObjectManager>& t) {
        t.Field("_stagePositionInfos", &InteractiveObjectManager::_stagePositionInfos);
    }

    // Does nothing; called when the game scene starts.
    void Initialize() {}
    // Replaces the loaded stage (if any) by the given one; the same stage again is unloaded
    // and loaded anew. Title loads scene 0 and is placed by the Area1 entry.
    Engine::Task<> ChangeStageAsync(Engine::CancellationToken token, Constants::StageType stageType);
    // Unloads the loaded stage; nothing when none is loaded. Waits for a running change.
    Engine::Task<> UnloadStageAsync(Engine::CancellationToken token);
    // The first placement entry of the type; none otherwise.
    const StagePositionInfo* GetStagePositionInfo(Constants::StageType stageType) const;
    // The loaded stage; none when no stage is loaded.
    const Engine::Ref<Stage>& CurrentStage() const noexcept { return _currentStage; }
    // A change or unload is running.
    bool IsChanging() const noexcept { return _isChanging; }

private:
    Engine::Task<> WaitForTurnAsync(Engine::CancellationToken token);
    // Takes the current stage out and unloads its scene; the engine's unload and release are
    // awaited to their end whatever the token says.
    Engine::Task<> RemoveCurrentStageAsync();

    std::vector<StagePositionInfo> _stagePositionInfos;
    Engine::Ref<Stage> _currentStage;
    bool _isChanging = false;
};

}  // namespace OrvantaGames::Brimwald
