#pragma once

#include <vector>

#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/ObjectControl/ChangeObjectController.h"

namespace OrvantaGames::Brimwald {

// A swap puzzle: tapping a piece lifts it, tapping another swaps the two (the game system
// then judges the group), tapping the lifted piece lowers it. Leaving the puzzle's cut
// lowers a lifted piece at once. Once solved the puzzle leaves play; set up after solving,
// its pieces show the answer. Counts while the premise is unsolved, then until solved.
class InteractiveChangeControlBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveChangeControlBehaviour")

public:
    InteractiveChangeControlBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveChangeControlBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveChangeControlBehaviour::_mysteryType);
        t.Field("_objectControllers", &InteractiveChangeControlBehaviour::_objectControllers);
        t.Field("_cameraCutType", &InteractiveChangeControlBehaviour::_cameraCutType);
        t.Field("_defaultIndexList", &InteractiveChangeControlBehaviour::_defaultIndexList);
    }

    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;
    // The first piece with that arrange index, or none.
    Engine::Ref<ChangeObjectController> GetController(int32_t arrangeIndex) const;
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    // The arrange index of the lifted piece; -1 when none is lifted.
    int32_t LiftedArrangeIndex() const noexcept { return _liftedIndex; }

private:
    Engine::Task<> OnPieceTappedAsync(Engine::CancellationToken token, int32_t arrangeIndex);
    void LowerAll();

    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    std::vector<Engine::Ref<ChangeObjectController>> _objectControllers;
    Constants::CameraCutType _cameraCutType = Constants::CameraCutType::None;
    std::vector<int32_t> _defaultIndexList;
    int32_t _liftedIndex = -1;
};

}  // namespace OrvantaGames::Brimwald
