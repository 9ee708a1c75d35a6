#pragma once

#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// A tap with SceneType Clear starts the change to the ending (the walk does it and goes on).
// Its sort order is its own (0 unless the stage data gives one), so it comes first.
class InteractiveChangeSceneItemBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveChangeSceneItemBehaviour")

public:
    InteractiveChangeSceneItemBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveChangeSceneItemBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_sceneType", &InteractiveChangeSceneItemBehaviour::_sceneType);
        t.Field("Sortorder", &InteractiveChangeSceneItemBehaviour::_ownSortorder);
    }

    bool EvaluateSystemLogic() const override { return true; }
    int32_t Sortorder() const override { return _ownSortorder; }
    Constants::SceneType SceneType() const noexcept { return _sceneType; }
    // The base set-up, then the scene object is shown once more.
    void Setup() override;

private:
    Constants::SceneType _sceneType = Constants::SceneType::Game;
    int32_t _ownSortorder = 0;
};

}  // namespace OrvantaGames::Brimwald
