#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Brimwald {

// The game's vocabulary: its enumerations and the lookups over them. The numbers are part of
// the stored and designer-made data (save keys, record paths, clip indexes, dialog ids) and
// must not change.
class Constants {
public:
    Constants() = delete;

    enum class WindowState : int32_t { Game = 0 };

    enum class ScreenState : int32_t { Title = 0, Game = 1 };

    // The camera cuts of the world. The code names only None (no cut) and DungeonStart (where
    // a new game starts); the others are used through designer-made data.
    enum class CameraCutType : int32_t {
        None = 0, DungeonStart = 1, BatMirror = 2, VioletGhost = 3, TreasureAndRedGhost = 4, DirtyGrave = 5,
        WellAndBonePoll = 6, ShineEyeGrave = 7, TreasureAndSpider = 8, Balloon = 9, FivePumpkin = 10, GhostFour = 11,
        Skull = 12, PumpkinCookie = 13, ColorCharacter = 14, LuggageCarrier = 15, WoodBoxFirstUp = 16, BlueGhostUp = 17,
        CoffinUp = 18, CandleColorUp = 19, BatMirrorUp = 20, VioletGhostUp = 21, ColorCandleUp = 22, WoodCoffin = 23,
        RedGhostUp = 24, LargeStoneCrystalUp = 25, LargeStoneCrystalButtonUp = 26, TreasureUp = 27, Grave = 28, GraveUp = 29,
        FourBoneUp = 30, Well = 31, WellUp = 32, ShineEyeGraveUp = 33, PumpkinDirection = 34, HatColor = 35,
        TreasureColorCount = 36, AlphabetBox = 37, SpiderUp = 38, BalloonUp = 39, CandleUp = 40, UpDownIllustrationUp = 41,
        GhostUp = 42, PotUp = 43, Cut44 = 44, Cut45 = 45, Cut46 = 46, Cut47 = 47,
        Cut48 = 48, WhiteBlackStickUp = 49, Area2Start = 50, ChocolateColor = 51, DirtPile = 52, SkullUp = 53,
        PumpkinCookieUp = 54, SixButtonBoxUp = 55, ColorEyePumpkinUp = 56, Button4BoxUp = 57, ColorCharacterUp = 58, RampUp = 59,
        StickGhostUp = 60, Last = 61, Cut62 = 62, Cut63 = 63, Cut64 = 64, Cut65 = 65,
        Cut66 = 66, Cut67 = 67, Cut68 = 68, Cut69 = 69, Cut70 = 70, Cut71 = 71,
        Cut72 = 72,
    };

    // The items; None means no item. The values key the item counts of the inventory record.
    enum class InventoryStockType : int32_t {
        None = -1, Bucket = 0, Chain = 1, ChainBucket = 2, Barrel = 3, TreasureKey = 4, Bone = 5,
        Candy = 6, ChocolateBar = 7, ChocolatePack = 8, Arrow = 9, Skull = 10, Scope = 11,
        WaterInBarrel = 12, Toffee = 13, ShineEyeOrange = 14, ShineEyeBlue = 15, ShineEyeGreen = 16,
        Sickle = 17,
    };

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

    // The kind of a camera move.
    enum class ChangeCameraCutType : int32_t { Normal = 0, Forward = 1, Back = 2 };

    enum class InteractiveObjectType : int32_t { Closet01 = 0 };

    // Indexes into the music clip list of the sound settings.
    enum class BgmType : int32_t { Game = 0, Clear = 1 };

    // Indexes into the sound-effect clip list of the sound settings; None plays nothing.
    enum class SeType : int32_t {
        None = -1, Click01 = 0, Click02 = 1, Click03 = 2, Click04 = 3, Success01 = 4,
        Success02 = 5, Success03 = 6, Clear01 = 7, Clear02 = 8, Clear03 = 9, OpenBook = 10,
        CloseBook = 11, OpenChest01 = 12, OpenChest02 = 13, OpenSafeBox = 14, RudderMovement = 15, Campfire = 16,
        Bow = 17, FlyingArrow01 = 18, FlyingArrow02 = 19, Impact01 = 20, Impact02 = 21, MagicPenCreateAnalyze = 22,
        AnalyzeIn01 = 23, AnalyzeOut01 = 24, FireIn01 = 25, FireOut01 = 26, WaterIn01 = 27, WaterOut01 = 28,
        AlchemyIn01 = 29, AlchemyOut01 = 30, FloatIn01 = 31, FloatOut01 = 32, AnalyzeIn02 = 33, FloatOut02 = 34,
        ClickBack = 35, ClickObjectControl = 36, OpenBackPack = 37, FootStep = 38, ClearJingle01 = 39, ClearJingle02 = 40,
        ClearJingle03 = 41, BookPageTurn = 42, ToggleMagicUi = 43, OpenBox = 44, OpenDialog02 = 45, CloseDialog02 = 46,
    };

    // Kinds of item use; the score key 100 + value marks a kind as used. Invalid and None mark
    // nothing.
    enum class UseItemType : int32_t {
        Invalid = -1, None = 0, UseShineEyeOrange = 1, UseShineEyeBlue = 2, UseShineEyeGreen = 3,
        UseDessertChocolate = 4, UseDessertChocolatePack = 5, UseDessertToffee = 6, UseDessertCandy = 7,
        UseDessertBone = 8,
    };

    // Infinite items stay in the bar when used, Count items leave it.
    enum class ItemConsumeType : int32_t { Infinite = 0, Count = 1 };

    enum class AnalyzeType : int32_t {
        None = 0,
        BankNumber1 = 1,
        BankNumber2 = 2,
        BankNumber3 = 3,
        BankNumber4 = 4,
        MultipleMagicCircuit = 5,
    };

    // The verdict of a puzzle check.
    enum class SolvedMysteryType : int32_t { Complete = 0, Failed = 1, FailedWithPremise = 2 };

    // Stages, numbering the stage scenes; Title shows scene 0.
    enum class StageType : int32_t { Area1 = 0, Area2 = 1, Area3 = 2, Area4 = 3, Area5 = 4, Area6 = 5, Title = 6 };

    // The dialog ids of the game's dialogs.
    enum class DialogType : int32_t {
        ItemDetail = 0, MagicDetail = 1, ObjectDetail = 2, MysteryDetail = 3, Hint = 4, Text = 5,
        HintConfirm = 6, AnalyzeHistory = 7, Config = 8, HintHistory = 9, Tutorial = 10, Clear = 11,
    };

    enum class TutorialType : int32_t { None = 0, First = 1, Magic = 2 };

    enum class ScreenInformationType : int32_t { Info = 0 };

    enum class SceneType : int32_t { Game = 0, Clear = 1 };

    enum class ObjectDialogContentType : int32_t { BedMarkMystery = 0 };

    enum class MysteryContentType : int32_t { BedMark = 0 };

    enum class ScreenFxType : int32_t {
        None = -1, MagicFire = 0, MagicWater = 1, MagicAnalyze = 2, MagicAlchemy = 3, MagicFloat = 4,
    };

    // The game system's status: None outside a game, Event while a scripted sequence runs.
    enum class GameStatus : int32_t { None = 0, Playing = 1, Event = 2 };

    enum class EventCameraType : int32_t { InvokeCrystalGrave = 0 };

    enum class EventTriggerType : int32_t { None = 0, FinishArrowShot = 1, FinishTitleAnimation = 2 };

    // No item of this game is a magic item: always false.
    static constexpr bool IsMagic(InventoryStockType) noexcept { return false; }

    // The 1-based position of the lowest set bit among bits 0 to 61 (bit 0 gives 1, bit 24
    // gives 25); 0 for None and when none of those bits is set. Never fails.
    static int32_t ToNumber(MysteryType mysteryType);

    // Always ScreenFxType::None: no item plays a screen effect.
    static constexpr ScreenFxType GetScreenFxType(InventoryStockType) noexcept { return ScreenFxType::None; }

    // The whole world is one stage: Area2 for every cut.
    static constexpr StageType GetStageType(CameraCutType) noexcept { return StageType::Area2; }

    // The magic sounds of items 1 to 5; SeType::None for every other item.
    static SeType GetMagicInSeType(InventoryStockType inventoryStockType) noexcept;
    static SeType GetMagicOutSeType(InventoryStockType inventoryStockType) noexcept;

    // The scene number of a stage: 0 for Title, otherwise the stage's own value.
    static constexpr int32_t GetActualStageTypeInt(StageType stageType) noexcept {
        return stageType == StageType::Title ? 0 : static_cast<int32_t>(stageType);
    }

    // The title of a one-bit puzzle value; empty for None, for bit 21 and for any value with
    // more than one bit set (an exact match on the whole value).
    static std::string_view GetMysteryTitleText(MysteryType mysteryType) noexcept;
};

ENGINE_ENUM_FLAGS(Constants::MysteryType)

}  // namespace OrvantaGames::Brimwald

ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::CameraCutType, None, DungeonStart, BatMirror, VioletGhost, TreasureAndRedGhost, DirtyGrave, WellAndBonePoll, ShineEyeGrave, TreasureAndSpider, Balloon, FivePumpkin, GhostFour, Skull, PumpkinCookie, ColorCharacter, LuggageCarrier, WoodBoxFirstUp, BlueGhostUp, CoffinUp, CandleColorUp, BatMirrorUp, VioletGhostUp, ColorCandleUp, WoodCoffin, RedGhostUp, LargeStoneCrystalUp, LargeStoneCrystalButtonUp, TreasureUp, Grave, GraveUp, FourBoneUp, Well, WellUp, ShineEyeGraveUp, PumpkinDirection, HatColor, TreasureColorCount, AlphabetBox, SpiderUp, BalloonUp, CandleUp, UpDownIllustrationUp, GhostUp, PotUp, Cut44, Cut45, Cut46, Cut47, Cut48, WhiteBlackStickUp, Area2Start, ChocolateColor, DirtPile, SkullUp, PumpkinCookieUp, SixButtonBoxUp, ColorEyePumpkinUp, Button4BoxUp, ColorCharacterUp, RampUp, StickGhostUp, Last, Cut62, Cut63, Cut64, Cut65, Cut66, Cut67, Cut68, Cut69, Cut70, Cut71, Cut72)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::InventoryStockType, None, Bucket, Chain, ChainBucket, Barrel,
                   TreasureKey, Bone, Candy, ChocolateBar, ChocolatePack, Arrow, Skull, Scope, WaterInBarrel, Toffee,
                   ShineEyeOrange, ShineEyeBlue, ShineEyeGreen, Sickle)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::MysteryType, None, ColorGhost, CrashBox, ColorCandle, OpenTreasure,
                   MakeChainBucket, PollBone, HangChainBucket, MakeWaterInBarrel, CleanGrave, InvokeCrystalGrave,
                   PumpkinDirection, CandleDirection, HatColor, CollectShineEyes, PumpkinColorEyes, ColorCharcters,
                   Ramp, GhostMovement, DigSand, ArrowBallon, CollectFood, BlackWhiteStick, PumpkinCookieButton,
                   MakeSkull)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::SeType, None, Click01, Click02, Click03, Click04, Success01, Success02, Success03, Clear01, Clear02, Clear03, OpenBook, CloseBook, OpenChest01, OpenChest02, OpenSafeBox, RudderMovement, Campfire, Bow, FlyingArrow01, FlyingArrow02, Impact01, Impact02, MagicPenCreateAnalyze, AnalyzeIn01, AnalyzeOut01, FireIn01, FireOut01, WaterIn01, WaterOut01, AlchemyIn01, AlchemyOut01, FloatIn01, FloatOut01, AnalyzeIn02, FloatOut02, ClickBack, ClickObjectControl, OpenBackPack, FootStep, ClearJingle01, ClearJingle02, ClearJingle03, BookPageTurn, ToggleMagicUi, OpenBox, OpenDialog02, CloseDialog02)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::TutorialType, None, First, Magic)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::AnalyzeType, None, BankNumber1, BankNumber2, BankNumber3,
                   BankNumber4, MultipleMagicCircuit)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::StageType, Area1, Area2, Area3, Area4, Area5, Area6, Title)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::GameStatus, None, Playing, Event)
ENGINE_ENUM_TRAITS(OrvantaGames::Brimwald::Constants::ChangeCameraCutType, Normal, Forward, Back)
