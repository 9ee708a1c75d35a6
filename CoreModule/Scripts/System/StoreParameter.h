#pragma once

namespace OrvantaGames::Core {

// Base of every record the save store keeps as one JSON text under one key. It has no
// fields; a record declares its own with a static DescribeFields (Engine/Serialization/
// FieldTable.h) and is written member by member in declaration order.
class StoreParameter {
public:
    virtual ~StoreParameter() = default;

protected:
    StoreParameter() = default;
    StoreParameter(const StoreParameter&) = default;
    StoreParameter& operator=(const StoreParameter&) = default;
};

}  // namespace OrvantaGames::Core
