/*
 * Makes members from a bare code and compares them. None() hands out one shared object, while
 * Create builds a new one per call. Create(0) and None() are therefore separate objects that still
 * compare equal.
 */
#include "Scripts/MatrixGame/MatrixGameEnum.h"

#include <typeinfo>

namespace OrvantaGames::Core {

namespace {
// Gives access to the protected constructor.
class PlainMatrixGameEnum final : public MatrixGameEnum {
public:
    explicit PlainMatrixGameEnum(int32_t type) noexcept : MatrixGameEnum(type) {}
};
}  // namespace

const std::shared_ptr<MatrixGameEnum>& MatrixGameEnum::None() {
    static const std::shared_ptr<MatrixGameEnum> none = std::make_shared<PlainMatrixGameEnum>(0);
    return none;
}

std::shared_ptr<MatrixGameEnum> MatrixGameEnum::Create(int32_t hashCode) {
    return std::make_shared<PlainMatrixGameEnum>(hashCode);
}

bool MatrixGameEnum::Equals(const MatrixGameEnum* other) const noexcept {
    if (!other) return false;
    if (other == this) return true;
    // The exact type counts here: a member of another subclass with the same code is unequal,
    // though AreEqual and == would call the two equal.
    if (typeid(*other) != typeid(*this)) return false;
    return _type == other->_type;
}

bool MatrixGameEnum::AreEqual(const MatrixGameEnum* a, const MatrixGameEnum* b) noexcept {
    if (!a && !b) return true;
    if (!a || !b) return false;
    return a->_type == b->_type;
}

}  // namespace OrvantaGames::Core
