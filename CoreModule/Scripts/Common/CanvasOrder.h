#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace OrvantaGames::Core {

// Sorting orders of the overlay canvases: a greater order draws above a smaller one, so the
// input-block overlay is topmost and windows are lowest. Each overlay's owner applies its
// value to its own canvas.
enum class CanvasOrder : int32_t {
    InputBlock = -1,
    Loading = -5,
    SystemFade = -10,
    SceneFade = -15,
    SceneFX = -20,
    UIFX = -50,
    Focus = -100,
    ScreenInformation = -150,
    Dialog = -200,
    Window = -300,
};

// The small enumerations of the framework, declared beside the common constants.

// The system time layers, in chain order.
enum class TimeLayerType : int32_t { Application = 0, Direction = 1, Game = 2, Logic = 3 };

// What a trophy or reward condition counts.
enum class ConditionType : int32_t {
    None = 0,
    TotalClearCount = 1,
    EasyClearCount = 2,
    NormalClearCount = 3,
    HardClearCount = 4,
    VeryHardClearCount = 5,
    UltimateClearCount = 6,
    AbyssalClearCount = 7,
    TotalTime = 8,
    GameScore = 9,
    TotalGameMoney = 10,
};

// The languages of the text tables.
enum class LocalizeType : int32_t { Jp = 0, En = 1 };

// How a dialog was closed.
enum class DialogResultType : int32_t { Close = 0, Cancel = 1, No = 2, Yes = 3, Ok = 4 };

// The button layout of a dialog.
enum class DialogButtonType : int32_t { Note = 0, Selection = 1, Custom = 2, YesNo = 3 };

// The kind of a screen effect.
enum class ScreenFXType : int32_t { Radial = 0 };

// The difficulty of the matrix puzzle rule.
enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2, VeryHard = 3, Ultimate = 4, Abyssal = 5 };

enum class GameIdBase : int32_t { Easy = 1000, Normal = 2000, Hard = 3000, VeryHard = 4000 };

enum class DialogType : int32_t { Common = 0 };

enum class SampleWindowType : int32_t { None = 0, Sample1 = 1, Sample2 = 2 };

enum class SampleScreenType : int32_t { None = 0, Sample1 = 1, Sample2 = 2, Sample3 = 3, Sample4 = 4 };

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::CanvasOrder, InputBlock, Loading, SystemFade, SceneFade, SceneFX, UIFX, Focus,
                   ScreenInformation, Dialog, Window)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::TimeLayerType, Application, Direction, Game, Logic)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::ConditionType, None, TotalClearCount, EasyClearCount, NormalClearCount,
                   HardClearCount, VeryHardClearCount, UltimateClearCount, AbyssalClearCount, TotalTime, GameScore,
                   TotalGameMoney)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::LocalizeType, Jp, En)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::DialogResultType, Close, Cancel, No, Yes, Ok)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::DialogButtonType, Note, Selection, Custom, YesNo)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::ScreenFXType, Radial)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::Difficulty, Easy, Normal, Hard, VeryHard, Ultimate, Abyssal)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::GameIdBase, Easy, Normal, Hard, VeryHard)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::DialogType, Common)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::SampleWindowType, None, Sample1, Sample2)
ENGINE_ENUM_TRAITS(OrvantaGames::Core::SampleScreenType, None, Sample1, Sample2, Sample3, Sample4)
