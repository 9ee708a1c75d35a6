/*
 * Keeps the running game's ids and rule, and calls the subclass hooks around them.
 */
#include "CoreModule/Scripts/Game/GameSystemBase.h"

namespace OrvantaGames::Core {

void GameSystemBase::SetupGame(int32_t gameId, int32_t nextGameId, std::shared_ptr<GameRuleBase> rule) {
    _currentGameId = gameId;
    _nextGameId = nextGameId;
    _currentGameRuleBase = std::move(rule);
    // Called last, so an override can already read the ids and the rule through the getters.
    OnSetupGameInternal(gameId, _currentGameRuleBase);
}

void GameSystemBase::Cleanup() { OnCleanupInternal(); }

void GameSystemBase::CleanupGame() {
    _currentGameId = -1;
    _nextGameId = -1;
    if (_currentGameRuleBase) _currentGameRuleBase->Dispose();
    OnCleanupGameInternal();
}

}  // namespace OrvantaGames::Core
