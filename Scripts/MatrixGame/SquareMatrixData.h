/*
 * Holds the data of tile-board puzzles as records whose fields are listed by name for the field
 * table. MatrixGameRule reads a SquareMatrixGameInfo: it copies the start board for play and hands
 * out the size, answer and difficulty unchanged. SquareMatrixSetting stands apart, with limits and
 * status names of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/MatrixGame/Matrix.h"
#include "Scripts/MatrixGame/MatrixGameEnum.h"

namespace OrvantaGames::Core {

// One tile-board puzzle: its size, its start and answer boards, difficulty and tile count.
class SquareMatrixGameInfo final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SquareMatrixGameInfo")

public:
    SquareMatrixGameInfo() = default;
    // Pairs a name with a member; a member added to the class has to be listed here too for the
    // table to know it.
    static void DescribeFields(Engine::FieldTable<SquareMatrixGameInfo>& t) {
        t.Field("matrixWidth", &SquareMatrixGameInfo::matrixWidth);
        t.Field("matrixHeight", &SquareMatrixGameInfo::matrixHeight);
        t.Field("matrix", &SquareMatrixGameInfo::matrix);
        t.Field("answerMatrix", &SquareMatrixGameInfo::answerMatrix);
        t.Field("difficulty", &SquareMatrixGameInfo::difficulty);
        t.Field("tileCount", &SquareMatrixGameInfo::tileCount);
    }

    // The rule reports these two as the board's size without asking the board, so they have to
    // agree with matrix.
    int32_t matrixWidth = 0;
    int32_t matrixHeight = 0;
    Matrix matrix;
    Matrix answerMatrix;
    Core::Difficulty difficulty = Core::Difficulty::Easy;
    int32_t tileCount = 0;
};

// Designer limits and names of the tile statuses. Nothing reads it yet.
class SquareMatrixSetting final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SquareMatrixSetting")

public:
    static constexpr int32_t TileStatusCountMin = 2;
    static constexpr int32_t TileStatusCountMax = 30;
    static constexpr int32_t MatrixMinSize = 2;
    static constexpr int32_t MatrixMaxSize = 20;

    SquareMatrixSetting() = default;
    static void DescribeFields(Engine::FieldTable<SquareMatrixSetting>& t) {
        t.Field("tileStatusCount", &SquareMatrixSetting::tileStatusCount);
        t.Field("statusNameList", &SquareMatrixSetting::statusNameList);
    }

    // The default equals TileStatusCountMin, so a fresh record starts within the limits above.
    int32_t tileStatusCount = 2;
    std::vector<std::string> statusNameList;
};

}  // namespace OrvantaGames::Core
