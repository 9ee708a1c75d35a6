/*
 * Keeps a board as rows of cells and answers access outside it with −1 or by doing nothing, not
 * with an error. Cell access goes through one bounds check, enumerations use the checked read, and
 * resizing and copying build fresh rows from the old ones. Rows taken from a caller may differ in
 * length, while Width looks at row 0 alone.
 */
#include "Scripts/MatrixGame/Matrix.h"

#include <algorithm>

namespace OrvantaGames::Core {

// A negative count gives an empty row; cast unclamped, it would become a huge size.
Matrix::ValueList::ValueList(int32_t count, int32_t initialValue)
    : _list(static_cast<std::size_t>(std::max(count, 0)), initialValue) {}

int32_t Matrix::ValueList::operator[](int32_t index) const {
    return index >= 0 && index < Count() ? _list[static_cast<std::size_t>(index)] : -1;
}

void Matrix::ValueList::Set(int32_t index, int32_t value) {
    if (index >= 0 && index < Count()) _list[static_cast<std::size_t>(index)] = value;
}

Matrix::Matrix(int32_t maxVertical, int32_t maxHorizontal, int32_t initialValue) : InitialValue(initialValue) {
    // The first argument becomes the width: (3, 2, 0) makes 2 rows of 3 cells, so Width is 3 and
    // Height 2.
    for (int32_t row = 0; row < maxHorizontal; ++row) _matrix.emplace_back(maxVertical, initialValue);
}

Matrix::Matrix(std::vector<ValueList> rows, int32_t initialValue) : InitialValue(initialValue), _matrix(std::move(rows)) {}

// Tests x against the length of its own row, not Width: with rows of 3 and 5 cells, (4, 1) is
// valid and (4, 0) is not.
bool Matrix::IsValid(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && !_matrix.empty() && y < Height() && x < _matrix[static_cast<std::size_t>(y)].Count();
}

int32_t Matrix::operator()(int32_t x, int32_t y) const {
    return IsValid(x, y) ? _matrix[static_cast<std::size_t>(y)][x] : -1;
}

void Matrix::Set(int32_t x, int32_t y, int32_t value) {
    if (IsValid(x, y)) _matrix[static_cast<std::size_t>(y)].Set(x, value);
}

bool Matrix::UpdateMatrix(int32_t x, int32_t y, int32_t updateStatus) {
    // Holes and cells outside both read as negative and are refused. Writing a negative status
    // makes a hole that only Set can fill again.
    if ((*this)(x, y) < 0) return false;
    Set(x, y, updateStatus);
    return true;
}

int32_t Matrix::Width() const { return _matrix.empty() ? 0 : _matrix.front().Count(); }

std::vector<int32_t> Matrix::EachStatus() const {
    std::vector<int32_t> values;
    for (const auto& cell : EachInfo()) values.push_back(cell.status);
    return values;
}

std::vector<MatrixCell> Matrix::EachInfo() const {
    std::vector<MatrixCell> cells;
    const int32_t width = Width();
    const int32_t height = Height();
    cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int32_t x = 0; x < width; ++x) {
        // A 2 × 2 board gives (0,0), (0,1), (1,0), (1,1). A row shorter than row 0 yields −1 for
        // its absent cells; cells beyond row 0's length are left out.
        for (int32_t y = 0; y < height; ++y) cells.push_back({x, y, (*this)(x, y)});
    }
    return cells;
}

std::vector<Matrix::ValueList> Matrix::ResizedCopy(int32_t width, int32_t height) const {
    std::vector<ValueList> rows;
    for (int32_t y = 0; y < height; ++y) rows.emplace_back(width, InitialValue);
    // Growing 3 × 2 to 4 × 3 copies 2 rows of 3 cells and leaves the new column and row at
    // InitialValue; shrinking drops what lies outside.
    const int32_t rowCount = std::min(height, Height());
    for (int32_t y = 0; y < rowCount; ++y) {
        const ValueList& old = _matrix[static_cast<std::size_t>(y)];
        const int32_t columnCount = std::min(width, old.Count());
        for (int32_t x = 0; x < columnCount; ++x) rows[static_cast<std::size_t>(y)].Set(x, old[x]);
    }
    return rows;
}

void Matrix::Update(int32_t updateWidth, int32_t updateHeight) { _matrix = ResizedCopy(updateWidth, updateHeight); }

std::shared_ptr<Matrix> Matrix::CreateCopyMatrix() const {
    // The copy is rectangular: rows shorter than row 0 are filled up with InitialValue, longer
    // ones cut.
    return std::make_shared<Matrix>(ResizedCopy(Width(), Height()), InitialValue);
}

}  // namespace OrvantaGames::Core
