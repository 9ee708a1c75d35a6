#pragma once

#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// A tappable thing of a stage: it belongs to one camera cut and holds an ordered list of
// behaviours.
//
// Setup sorts the behaviours by sort order (stable: equal orders keep their designer
// order), sets each up, then follows the current camera cut and the solved mysteries: the
// scene object is shown only while its cut is current and at least one behaviour is active
// (CheckEnable); each camera change also tells every behaviour OnActivate or OnDeactivate;
// each solved-mystery announcement only re-checks the visibility. A second Setup sorts again
// and replaces both subscriptions. Cleanup ends the subscriptions and cleans each behaviour
// up; destruction ends them for good. Without a camera manager or game system the
// respective subscription is missing (reported). Main thread only.
class InteractiveObject final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveObject")

public:
    InteractiveObject() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveObject>& t) {
        t.Field("_interactiveObjectType", &InteractiveObject::_interactiveObjectType);
        t.Field("_targetCameraCutType", &InteractiveObject::_targetCameraCutType);
        t.Field("_interactiveBehaviourTemplates", &InteractiveObject::_interactiveBehaviourTemplates);
    }

    Constants::InteractiveObjectType InteractiveObjectTyp() const noexcept { return _interactiveObjectType; }
    Constants::CameraCutType TargetCameraCutType() const noexcept { return _targetCameraCutType; }
    // The behaviours in sort order; empty until the first Setup.
    const std::vector<Engine::Ref<InteractiveBehaviour>>& InteractiveBehaviours() const noexcept {
        return _interactiveBehaviours;
    }

    void Setup();
    void Cleanup();
    // False for another cut or without behaviours; otherwise whether any behaviour is active
    // (walked in sort order, stopping at the first that is).
    bool CheckEnable(Constants::CameraCutType cutType) const;

protected:
    void OnDestroy() override;

private:
    void OnCameraChanged(Constants::CameraCutType cutType);

    Constants::InteractiveObjectType _interactiveObjectType = Constants::InteractiveObjectType::Closet01;
    Constants::CameraCutType _targetCameraCutType = Constants::CameraCutType::None;
    std::vector<Engine::Ref<InteractiveBehaviour>> _interactiveBehaviourTemplates;
    Core::SimpleDisposable _setupDisposable;
    std::vector<Engine::Ref<InteractiveBehaviour>> _interactiveBehaviours;
};

}  // namespace OrvantaGames::Brimwald
