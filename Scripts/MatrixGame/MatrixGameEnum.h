#pragma once

#include <cstdint>
#include <memory>

#include "CoreModule/Scripts/Common/CanvasOrder.h"  // Difficulty

namespace OrvantaGames::Core {

// Base of enumeration objects identified by an integer code. Subclasses add their members as
// static instances. "None" in the comparisons below is the null pointer; None() is the member
// of code 0.
class MatrixGameEnum {
public:
    virtual ~MatrixGameEnum() = default;

    // The member of code 0, made when first asked for.
    static const std::shared_ptr<MatrixGameEnum>& None();
    static std::shared_ptr<MatrixGameEnum> Create(int32_t hashCode);

    int32_t GetHashCode() const noexcept { return _type; }
    // The codes compared.
    bool Equals(const MatrixGameEnum& other) const noexcept { return _type == other._type; }
    // Any object: false for none, true for this object, false for an object of another exact
    // type, else the codes compared.
    bool Equals(const MatrixGameEnum* other) const noexcept;

    // ==: both none, or both set with equal codes; != is its negation.
    static bool AreEqual(const MatrixGameEnum* a, const MatrixGameEnum* b) noexcept;
    static bool AreNotEqual(const MatrixGameEnum* a, const MatrixGameEnum* b) noexcept { return !AreEqual(a, b); }
    friend bool operator==(const MatrixGameEnum& a, const MatrixGameEnum& b) noexcept { return a._type == b._type; }

protected:
    explicit MatrixGameEnum(int32_t type) noexcept : _type(type) {}

private:
    int32_t _type;
};

}  // namespace OrvantaGames::Core
