/*
 * Covers the integer grid behind the matrix game and the small code-valued enum class used with
 * it. The grid is addressed as (x, y) but stored as rows, so the shared sample board is
 * deliberately not square and a mix-up of the two axes shows. Its tests cover reads and writes
 * past the edges, holes, the order of enumeration, resizing and copying. The enum tests separate
 * equality by code from equality as objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/MatrixGame/Matrix.h"
#include "Scripts/MatrixGame/MatrixGameEnum.h"

namespace {

using OrvantaGames::Core::Matrix;
using OrvantaGames::Core::MatrixCell;
using OrvantaGames::Core::MatrixGameEnum;
using Rows = std::vector<Matrix::ValueList>;

// 3 wide, 2 high:   y0: 0 1 2
//                   y1: 3 -1 5   (a hole at (1, 1))
Matrix Board() {
    // The last argument is the initial value. 9 does not occur on the board, so cells filled in by
    // a resize are easy to recognise.
    return Matrix(Rows{Matrix::ValueList({0, 1, 2}), Matrix::ValueList({3, -1, 5})}, 9);
}

TEST(Matrix, CellsOutsideTheBoardReadMinusOneAndCannotBeSetOrUpdated) {
    Matrix m = Board();
    EXPECT_EQ(m.Width(), 3);
    EXPECT_EQ(m.Height(), 2);
    struct Case {
        int x, y, value;
    };
    // The last four cases lie one step past each edge. They read -1, the same as the hole at (1,
    // 1), so a read alone cannot tell a hole from a cell off the board.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{0, 1, 3}, Case{1, 1, -1}, Case{-1, 0, -1}, Case{0, -1, -1},
                          Case{3, 0, -1}, Case{0, 2, -1}}) {
        EXPECT_EQ(m(c.x, c.y), c.value) << c.x << "," << c.y;
    }
    // Both writes are outside and are dropped. The list goes column by column: 0, 3, then 1, -1,
    // then 2, 5.
    m.Set(-1, 0, 7);
    m.Set(3, 1, 7);
    EXPECT_EQ(m.EachStatus(), (std::vector<int32_t>{0, 3, 1, -1, 2, 5}));
    // A hole and a cell off the board are not updated; a cell on the board is.
    EXPECT_FALSE(m.UpdateMatrix(1, 1, 4));
    EXPECT_EQ(m(1, 1), -1);
    EXPECT_FALSE(m.UpdateMatrix(5, 5, 4));
    EXPECT_TRUE(m.UpdateMatrix(2, 1, 4));
    EXPECT_EQ(m(2, 1), 4);
    // The point is (y + 1) * 100 + (x + 1), so (3, 2) gives 300 + 4 = 304. That cell is off this
    // board: the method calculates without checking bounds.
    EXPECT_EQ(m.CalculateMatrixPoint(0, 0), 101);
    EXPECT_EQ(m.CalculateMatrixPoint(3, 2), 304);
    EXPECT_EQ(Matrix().Width(), 0);
    EXPECT_EQ(Matrix().EachInfo().size(), 0u);
}

TEST(Matrix, EnumerationsVisitEveryCellOfABoardThatIsNotSquareColumnsFirst) {
    const Matrix m = Board();
    EXPECT_EQ(m.EachInfo(), (std::vector<MatrixCell>{{0, 0, 0}, {0, 1, 3}, {1, 0, 1}, {1, 1, -1}, {2, 0, 2}, {2, 1, 5}}));
    // maxVertical cells in each of maxHorizontal rows.
    const Matrix made(4, 2, 7);
    EXPECT_EQ(made.Width(), 4);
    EXPECT_EQ(made.Height(), 2);
    // Parentheses matter here: eight cells of value 7, not a list of the two numbers.
    EXPECT_EQ(made.EachStatus(), std::vector<int32_t>(8, 7));
}

TEST(Matrix, AResizedCopyKeepsTheWholeOverlapAndFillsTheRestWithTheInitialValue) {
    Matrix m = Board();
    // Growing from 3 by 2 to 4 by 3 keeps the six old cells, the hole included, while column 3 and
    // row 2 are filled with 9.
    m.Update(4, 3);
    EXPECT_EQ(m.Width(), 4);
    EXPECT_EQ(m.Height(), 3);
    EXPECT_EQ(m(2, 0), 2);
    EXPECT_EQ(m(2, 1), 5);
    EXPECT_EQ(m(1, 1), -1);
    EXPECT_EQ(m(3, 0), 9);
    EXPECT_EQ(m(0, 2), 9);
    // Shrinking cuts off what lies outside, leaving (0, 0) and (1, 0).
    m.Update(2, 1);
    EXPECT_EQ(m.EachStatus(), (std::vector<int32_t>{0, 1}));

    const Matrix board = Board();
    auto copy = board.CreateCopyMatrix();
    EXPECT_EQ(copy->InitialValue, 9);
    EXPECT_EQ(copy->EachInfo(), board.EachInfo());
    copy->UpdateMatrix(0, 0, 8);
    EXPECT_EQ(board(0, 0), 0);  // a copy, not the same rows
}

TEST(Matrix, ARowReadsMinusOneOutsideItselfAndIgnoresWritesThere) {
    // Three cells, each holding 4.
    Matrix::ValueList row(3, 4);
    EXPECT_EQ(row.Count(), 3);
    EXPECT_EQ(row[2], 4);
    EXPECT_EQ(row[3], -1);
    EXPECT_EQ(row[-1], -1);
    // One past the end: the write is ignored and the row does not grow.
    row.Set(3, 1);
    row.Set(0, 1);
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(row.Count(), 3);
    std::vector<int32_t> values{1, 2};
    Matrix::ValueList copied(values);
    // The row took its own copy of the vector, so this change does not reach it.
    values[0] = 5;
    EXPECT_EQ(copied[0], 1);
}

TEST(MatrixGameEnum, ComparesByCodeAndTreatsNoneAsItsOwnValue) {
    auto a = MatrixGameEnum::Create(3);
    auto b = MatrixGameEnum::Create(3);
    auto c = MatrixGameEnum::Create(4);
    EXPECT_EQ(a->GetHashCode(), 3);
    EXPECT_EQ(MatrixGameEnum::None()->GetHashCode(), 0);
    // None is one shared object, whereas two calls of Create with the same code are compared by
    // value below.
    EXPECT_EQ(MatrixGameEnum::None().get(), MatrixGameEnum::None().get());
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *c);
    EXPECT_TRUE(a->Equals(*b));
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_TRUE(a->Equals(a.get()));
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_FALSE(a->Equals(c.get()));
    struct Case {
        const MatrixGameEnum* left;
        const MatrixGameEnum* right;
        bool equal;
    };
    // The static comparison accepts null on either side: two nulls are equal, and null never
    // equals an object.
    for (const Case& k : {Case{nullptr, nullptr, true}, Case{a.get(), nullptr, false}, Case{nullptr, a.get(), false},
                          Case{a.get(), b.get(), true}, Case{a.get(), c.get(), false}}) {
        EXPECT_EQ(MatrixGameEnum::AreEqual(k.left, k.right), k.equal);
        EXPECT_EQ(MatrixGameEnum::AreNotEqual(k.left, k.right), !k.equal);
    }
}

// An object of another exact type with the same code is not equal as an object.
class OtherEnum final : public MatrixGameEnum {
public:
    OtherEnum() : MatrixGameEnum(3) {}
};

TEST(MatrixGameEnum, AnObjectOfAnotherTypeIsNotEqualEvenWithTheSameCode) {
    auto a = MatrixGameEnum::Create(3);
    OtherEnum other;
    // The cast picks the pointer overload of Equals, which looks at the exact type as well as the
    // code. AreEqual below goes by the code alone, so the same pair is equal there.
    EXPECT_FALSE(a->Equals(static_cast<const MatrixGameEnum*>(&other)));
    EXPECT_TRUE(MatrixGameEnum::AreEqual(a.get(), &other));
}

}  // namespace
