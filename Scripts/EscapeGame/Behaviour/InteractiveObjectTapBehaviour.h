#pragma once

#include <vector>

#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/ObjectControl/TapObjectController.h"

namespace OrvantaGames::Brimwald {

// A sequence puzzle: the order in which the pieces are tapped is the entry; once it is as
// long as the answer it is judged, and the next tap starts a new entry. Leaving the
// puzzle's cut drops a partial entry. Counts while the premise is unsolved, then until
// solved.
class InteractiveObjectTapBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveObjectTapBehaviour")

public:
    InteractiveObjectTapBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveObjectTapBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveObjectTapBehaviour::_mysteryType);
        t.Field("_objectControllers", &InteractiveObjectTapBehaviour::_objectControllers);
        t.Field("_cameraCutType", &InteractiveObjectTapBehaviour::_cameraCutType);
    }

    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    // The indices tapped in the current entry.
    const std::vector<int32_t>& TappedIndices() const noexcept { return _tapped; }

private:
    void OnPieceTapped(int32_t index);

    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    std::vector<Engine::Ref<TapObjectController>> _objectControllers;
    Constants::CameraCutType _cameraCutType = Constants::CameraCutType::None;
    std::size_t _answerLength = 0;
    std::vector<int32_t> _tapped;
};

}  // namespace OrvantaGames::Brimwald
