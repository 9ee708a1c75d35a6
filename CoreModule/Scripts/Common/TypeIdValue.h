#pragma once

#include <cstdint>

namespace OrvantaGames::Core {

// A typed id with an int and a float value, for records keyed by a type enumeration.
template <class T>
class TypeIdValue {
public:
    virtual ~TypeIdValue() = default;

    T type{};
    int32_t typeId = 0;
    int32_t intValue = 0;
    float floatValue = 0.0f;

protected:
    TypeIdValue() = default;
};

}  // namespace OrvantaGames::Core
