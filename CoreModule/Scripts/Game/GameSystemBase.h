#pragma once

#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Game/GameRuleBase.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core {

// The one per-scene component that runs one game with a rule object.
//
// SetupGame stores the ids and the rule, then hands the game id and the rule to the
// subclass; Cleanup hands over to the subclass only; CleanupGame forgets the ids, disposes
// the rule and runs OnCleanupGameInternal.
class GameSystemBase : public SceneRelatedBehaviour<GameSystemBase> {
public:
    // The scene's game system when it is a T; none otherwise (also when there is none).
    template <class T>
    static Engine::Ref<T> GetCurrent() {
        Engine::Ref<GameSystemBase> current = Instance();
        if (!current) return {};
        T* typed = dynamic_cast<T*>(current.Get());
        return typed ? Engine::Ref<T>(typed) : Engine::Ref<T>();
    }

    int32_t CurrentGameId() const noexcept { return _currentGameId; }
    int32_t NextGameId() const noexcept { return _nextGameId; }
    const std::shared_ptr<GameRuleBase>& CurrentGameRuleBase() const noexcept { return _currentGameRuleBase; }

    // Stores the ids and the rule, then runs OnSetupGameInternal (gameId, rule).
    void SetupGame(int32_t gameId, int32_t nextGameId, std::shared_ptr<GameRuleBase> rule);
    // Runs OnCleanupInternal.
    void Cleanup();
    // Sets both ids to -1, disposes the current rule (if any), then runs OnCleanupGameInternal.
    void CleanupGame();

protected:
    GameSystemBase() = default;

    virtual void OnSetupGameInternal(int32_t gameId, const std::shared_ptr<GameRuleBase>& rule) = 0;
    virtual void OnCleanupGameInternal() {}
    virtual void OnCleanupInternal() = 0;

private:
    int32_t _currentGameId = 0;
    int32_t _nextGameId = 0;
    std::shared_ptr<GameRuleBase> _currentGameRuleBase;
};

}  // namespace OrvantaGames::Core
