#pragma once

#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// A tap opens the puzzle dialog of MysteryType (the walk does it). The behaviour's scene
// object hides when its mystery is solved and shows when its premise is. Counts while its
// premise is solved and its mystery is not.
class InteractiveMysteryDialogBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveMysteryDialogBehaviour")

public:
    InteractiveMysteryDialogBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveMysteryDialogBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveMysteryDialogBehaviour::_mysteryType);
    }

    bool EvaluateSystemLogic() const override { return true; }
    bool CheckActive() const override;
    void Setup() override;
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }

private:
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
};

}  // namespace OrvantaGames::Brimwald
