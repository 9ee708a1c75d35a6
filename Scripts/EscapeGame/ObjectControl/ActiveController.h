#pragma once

#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"

namespace OrvantaGames::Brimwald {

// Shows exactly one of its targets, the one at the index, and cycles through them per tap.
class ActiveController final : public ObjectController {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ActiveController")

public:
    ActiveController() = default;

    static void DescribeFields(Engine::FieldTable<ActiveController>& t) { t.Inherit<ObjectController>(); }

    bool OnTapInternal(int32_t index) override;
    void SetForceIndex(int32_t index) override;

protected:
    void OnAwakeInternal() override;
};

}  // namespace OrvantaGames::Brimwald
