#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Brimwald {

// The game's vocabulary: its enumerations and the numbers the data-record paths take.
class Constants {
public:
    Constants() = delete;

    // One bit per puzzle; a value may combine several (the set of solved puzzles).
    enum class MysteryType : int64_t {
        None = 0,
        ColorGhost = int64_t{1} << 0,
        CrashBox = int64_t{1} << 1,
        ColorCandle = int64_t{1} << 2,
        OpenTreasure = int64_t{1} << 3,
        MakeChainBucket = int64_t{1} << 4,
        PollBone = int64_t{1} << 5,
        HangChainBucket = int64_t{1} << 6,
        MakeWaterInBarrel = int64_t{1} << 7,
        CleanGrave = int64_t{1} << 8,
        InvokeCrystalGrave = int64_t{1} << 9,
        PumpkinDirection = int64_t{1} << 10,
        CandleDirection = int64_t{1} << 11,
        HatColor = int64_t{1} << 12,
        CollectShineEyes = int64_t{1} << 13,
        PumpkinColorEyes = int64_t{1} << 14,
        ColorCharcters = int64_t{1} << 15,
        Ramp = int64_t{1} << 16,
        GhostMovement = int64_t{1} << 17,
        DigSand = int64_t{1} << 18,
        ArrowBallon = int64_t{1} << 19,
        CollectFood = int64_t{1} << 20,
        // bit 21 has no puzzle
        BlackWhiteStick = int64_t{1} << 22,
        PumpkinCookieButton = int64_t{1} << 23,
        MakeSkull = int64_t{1} << 24,
    };

    enum class TutorialType : int32_t { None = 0, First = 1, Magic = 2 };

    enum class AnalyzeType : int32_t {
        None = 0,
        BankNumber1 = 1,
        BankNumber2 = 2,
        BankNumber3 = 3,
        BankNumber4 = 4,
        MultipleMagicCircuit = 5,
    };

    enum class StageType : int32_t { Area1 = 0, Area2 = 1, Area3 = 2, Area4 = 3, Area5 = 4, Area6 = 5, Title = 6 };

    // The 1-based position of the lowest set bit among bits 0 to 61 (bit 0 gives 1, bit 24
    // gives 25); 0 for None and when none of those bits is set. Never fails.
    static int32_t ToNumber(MysteryType mysteryType);
};

ENGINE_ENUM_FLAGS(Constants::MysteryType)

}  // namespace OrvantaGames::Brimwald

ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::MysteryType, None, ColorGhost, CrashBox, ColorCandle, OpenTreasure,
                   MakeChainBucket, PollBone, HangChainBucket, MakeWaterInBarrel, CleanGrave, InvokeCrystalGrave,
                   PumpkinDirection, CandleDirection, HatColor, CollectShineEyes, PumpkinColorEyes, ColorCharcters,
                   Ramp, GhostMovement, DigSand, ArrowBallon, CollectFood, BlackWhiteStick, PumpkinCookieButton,
                   MakeSkull)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::TutorialType, None, First, Magic)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::AnalyzeType, None, BankNumber1, BankNumber2, BankNumber3,
                   BankNumber4, MultipleMagicCircuit)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::StageType, Area1, Area2, Area3, Area4, Area5, Area6, Title)
