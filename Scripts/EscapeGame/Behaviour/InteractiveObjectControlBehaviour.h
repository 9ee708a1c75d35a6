#pragma once

#include <vector>

#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"

namespace OrvantaGames::Brimwald {

// A dial puzzle: each piece steps its own index per tap; every new index is judged by the
// game system while the premise is solved. Once solved the puzzle leaves play; set up after
// solving, its pieces show the answer. Counts while the premise is solved and the mystery
// is not.
class InteractiveObjectControlBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveObjectControlBehaviour")

public:
    InteractiveObjectControlBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveObjectControlBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveObjectControlBehaviour::_mysteryType);
        t.Field("_objectControllers", &InteractiveObjectControlBehaviour::_objectControllers);
    }

    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }

private:
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    std::vector<Engine::Ref<ObjectController>> _objectControllers;
};

}  // namespace OrvantaGames::Brimwald
