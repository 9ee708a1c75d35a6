/*
 * Ties a puzzle record to the game system that plays it. Set-up hands in a rule, which holds the
 * record and a working copy of its start board; the system's size and board getters read through
 * the rule to the record. Cleanup disposes the rule but keeps the pointer, so a getter called
 * afterwards throws from the rule's check, not from the system's.
 */
#include "Scripts/MatrixGame/MatrixGameSystem.h"

#include "Engine/Core/Exception.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::MatrixGameSystem)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::SquareMatrixGameInfo)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::SquareMatrixSetting)

namespace OrvantaGames::Core {

MatrixGameRule::MatrixGameRule(Engine::Ref<SquareMatrixGameInfo> gameInfo) : _currentGameInfo(std::move(gameInfo)) {
    if (!_currentGameInfo) throw Engine::ArgumentNullException("gameInfo");
    // Copied after the null check. Moves made on the copy leave the record's start board as it was
    // for DefaultMatrix.
    WorkingMatrix = _currentGameInfo->matrix.CreateCopyMatrix();
}

const SquareMatrixGameInfo& MatrixGameRule::Info() const {
    if (!_currentGameInfo) throw Engine::InvalidOperationException("The matrix game rule has no game record (it was disposed).");
    return *_currentGameInfo;
}

// A second call returns at the guard. WorkingMatrix stays set, as it is held apart from the
// record.
void MatrixGameRule::Dispose() {
    if (!_currentGameInfo) return;
    Engine::Resources::UnloadAsset(_currentGameInfo.Get());
    _currentGameInfo = {};
}

const MatrixGameRule& MatrixGameSystem::Rule() const {
    if (!_matrixGameRule) throw Engine::InvalidOperationException("The matrix game system has no game rule.");
    return *_matrixGameRule;
}

int32_t MatrixGameSystem::CurrentWidth() const { return Rule().Width(); }
int32_t MatrixGameSystem::CurrentHeight() const { return Rule().Height(); }
const Matrix& MatrixGameSystem::DefaultMatrix() const { return Rule().DefaultMatrix(); }

bool MatrixGameSystem::OnTapBeginButton(int32_t, int32_t) { return true; }
bool MatrixGameSystem::OnTapEnterButton(int32_t, int32_t) { return true; }
bool MatrixGameSystem::OnTapEndButton(int32_t, int32_t) { return true; }

void MatrixGameSystem::OnSetupGameInternal(int32_t gameId, const std::shared_ptr<GameRuleBase>& rule) {
    auto matrixRule = std::dynamic_pointer_cast<Core::MatrixGameRule>(rule);
    // A rule of another type leaves the earlier id and rule in place.
    if (!matrixRule) return;
    _gameId = gameId;
    _matrixGameRule = std::move(matrixRule);
}

void MatrixGameSystem::OnCleanupInternal() {
    if (_matrixGameRule) _matrixGameRule->Dispose();
}

}  // namespace OrvantaGames::Core
