#pragma once

#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The verdict of a puzzle check: whether it was solved, and which mystery and premise it was.
class SolvedResult {
public:
    SolvedResult(Constants::SolvedMysteryType solvedMysteryType, Constants::MysteryType mysteryType,
                 Constants::MysteryType premiseMysteryType) noexcept
        : _solvedMysteryType(solvedMysteryType), _mysteryType(mysteryType), _premiseMysteryType(premiseMysteryType) {}

    Constants::SolvedMysteryType SolvedMysteryType() const noexcept { return _solvedMysteryType; }
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    Constants::MysteryType PremiseMysteryType() const noexcept { return _premiseMysteryType; }

private:
    Constants::SolvedMysteryType _solvedMysteryType;
    Constants::MysteryType _mysteryType;
    Constants::MysteryType _premiseMysteryType;
};

}  // namespace OrvantaGames::Brimwald
