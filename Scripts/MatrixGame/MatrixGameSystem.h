#pragma once

#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/Game/GameRuleBase.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/MatrixGame/Matrix.h"
#include "Scripts/MatrixGame/SquareMatrixData.h"

namespace OrvantaGames::Core {

// The rule of one tile-board game: the puzzle's record and the board being played, a copy
// of the record's start board. Reading a board after Dispose fails with
// InvalidOperationException.
class MatrixGameRule : public GameRuleBase {
public:
    // ArgumentNullException without a record.
    explicit MatrixGameRule(Engine::Ref<SquareMatrixGameInfo> gameInfo);

    int32_t Width() const { return Info().matrixWidth; }
    int32_t Height() const { return Info().matrixHeight; }
    const Matrix& DefaultMatrix() const { return Info().matrix; }
    const Matrix& AnswerMatrix() const { return Info().answerMatrix; }
    Core::Difficulty Difficulty() const { return Info().difficulty; }
    const Engine::Ref<SquareMatrixGameInfo>& CurrentGameInfo() const noexcept { return _currentGameInfo; }

    // Unloads the record from memory and forgets it.
    void Dispose() override;

    std::shared_ptr<IMatrix> WorkingMatrix;
    bool IsCleared = false;

private:
    const SquareMatrixGameInfo& Info() const;

    Engine::Ref<SquareMatrixGameInfo> _currentGameInfo;
};

// The game system of a tile-board game: it keeps a MatrixGameRule handed to it at set-up and
// receives the taps of the board's tiles; the tap hooks accept every tap (true) and are
// there to be overridden.
class MatrixGameSystem : public GameSystemBase {
    ENGINE_TYPE_NAME("OrvantaGames.Core.MatrixGameSystem")

public:
    MatrixGameSystem() = default;

    const std::shared_ptr<Core::MatrixGameRule>& MatrixGameRule() const noexcept { return _matrixGameRule; }
    void SetMatrixGameRule(std::shared_ptr<Core::MatrixGameRule> rule) { _matrixGameRule = std::move(rule); }
    int32_t GameId() const noexcept { return _gameId; }
    void SetGameId(int32_t gameId) noexcept { _gameId = gameId; }

    // The rule's record; InvalidOperationException without a rule.
    int32_t CurrentWidth() const;
    int32_t CurrentHeight() const;
    const Matrix& DefaultMatrix() const;

    virtual bool OnTapBeginButton(int32_t x, int32_t y);
    virtual bool OnTapEnterButton(int32_t x, int32_t y);
    virtual bool OnTapEndButton(int32_t x, int32_t y);

protected:
    // Keeps the id and the rule when the rule is a MatrixGameRule; otherwise nothing.
    void OnSetupGameInternal(int32_t gameId, const std::shared_ptr<GameRuleBase>& rule) override;
    // Disposes the rule, if any.
    void OnCleanupInternal() override;

private:
    const Core::MatrixGameRule& Rule() const;

    std::shared_ptr<Core::MatrixGameRule> _matrixGameRule;
    int32_t _gameId = 0;
};

}  // namespace OrvantaGames::Core
