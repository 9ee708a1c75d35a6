#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// One cell of a board as the enumerations give it.
struct MatrixCell {
    int32_t x = 0;
    int32_t y = 0;
    int32_t status = 0;
    friend bool operator==(const MatrixCell&, const MatrixCell&) = default;
};

// A board of integer tile statuses; −1 marks a cell that is not there (a hole, or outside).
class IMatrix {
public:
    virtual ~IMatrix() = default;
    // The cell's value, or −1 outside the board.
    virtual int32_t operator()(int32_t x, int32_t y) const = 0;
    // Sets a cell whose value is 0 or more and gives true; otherwise changes nothing.
    virtual bool UpdateMatrix(int32_t x, int32_t y, int32_t updateStatus) = 0;
    // Every cell's value, columns first (x outer, y inner).
    virtual std::vector<int32_t> EachStatus() const = 0;
    virtual std::vector<MatrixCell> EachInfo() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // x + y × 100 + 101: a cell's number on the board.
    virtual int32_t CalculateMatrixPoint(int32_t x, int32_t y) const = 0;
};

// The board as a list of rows: row y holds the cells x = 0… of that row. Height is the
// number of rows, Width the length of row 0. A plain record, also stored in data records.
class Matrix final : public IMatrix {
public:
    // One row.
    class ValueList {
    public:
        static void DescribeFields(Engine::FieldTable<ValueList>& t) { t.Field("_list", &ValueList::_list); }
        ValueList() = default;
        explicit ValueList(std::vector<int32_t> list) : _list(std::move(list)) {}
        ValueList(int32_t count, int32_t initialValue);

        // The value, or −1 for an index outside the row.
        int32_t operator[](int32_t index) const;
        // Sets a value inside the row; nothing outside it.
        void Set(int32_t index, int32_t value);
        int32_t Count() const noexcept { return static_cast<int32_t>(_list.size()); }

    private:
        std::vector<int32_t> _list;
    };

    static void DescribeFields(Engine::FieldTable<Matrix>& t) {
        t.Field("InitialValue", &Matrix::InitialValue);
        t.Field("_matrix", &Matrix::_matrix);
    }

    Matrix() = default;
    // maxHorizontal rows of maxVertical cells, each initialValue.
    Matrix(int32_t maxVertical, int32_t maxHorizontal, int32_t initialValue);
    // Takes the rows as they are.
    Matrix(std::vector<ValueList> rows, int32_t initialValue);

    int32_t operator()(int32_t x, int32_t y) const override;
    // Sets a cell that is on the board; nothing otherwise.
    void Set(int32_t x, int32_t y, int32_t value);
    bool UpdateMatrix(int32_t x, int32_t y, int32_t updateStatus) override;
    std::vector<int32_t> EachStatus() const override;
    std::vector<MatrixCell> EachInfo() const override;
    int32_t Width() const override;
    int32_t Height() const override { return static_cast<int32_t>(_matrix.size()); }
    int32_t CalculateMatrixPoint(int32_t x, int32_t y) const override { return x + y * 100 + 101; }

    // Replaces the rows by a copy resized to updateWidth × updateHeight.
    void Update(int32_t updateWidth, int32_t updateHeight);
    // A new matrix of the same initial value, width and height, holding a copy of the cells.
    std::shared_ptr<Matrix> CreateCopyMatrix() const;

    const std::vector<ValueList>& Rows() const noexcept { return _matrix; }

    int32_t InitialValue = 0;

private:
    bool IsValid(int32_t x, int32_t y) const;
    // height rows of width cells of InitialValue, with the overlap of this board copied in.
    std::vector<ValueList> ResizedCopy(int32_t width, int32_t height) const;

    std::vector<ValueList> _matrix;
};

}  // namespace OrvantaGames::Core
