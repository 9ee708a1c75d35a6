#pragma once

namespace OrvantaGames::Core {

// An inspector hint on fields of the square-matrix puzzle records; no run-time code reads it.
class ConditionAttribute {
public:
    explicit ConditionAttribute(bool condition) : condition(condition) {}

    bool condition;
};

}  // namespace OrvantaGames::Core
