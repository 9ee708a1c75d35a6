#pragma once

#include <cstdint>

#include "CoreModule/Scripts/UI/VirtualScene/ScreenData.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowData.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The record of each of the game's screens: its state is its screen id.
class BrimwaldScreenData final : public Core::ScreenData {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldScreenData")

public:
    BrimwaldScreenData() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldScreenData>& t) {
        t.Inherit<Core::ScreenData>();
        t.Field("_screenState", &BrimwaldScreenData::_screenState);
    }
    int32_t GetScreenState() const override { return static_cast<int32_t>(_screenState); }

private:
    Constants::ScreenState _screenState = Constants::ScreenState::Title;
};

// The record of the game's window: its state is its window id.
class BrimwaldWindowData final : public Core::WindowData {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldWindowData")

public:
    BrimwaldWindowData() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldWindowData>& t) {
        t.Inherit<Core::WindowData>();
        t.Field("_windowState", &BrimwaldWindowData::_windowState);
    }
    int32_t GetWindowState() const override { return static_cast<int32_t>(_windowState); }

private:
    Constants::WindowState _windowState = Constants::WindowState::Game;
};

}  // namespace OrvantaGames::Brimwald
