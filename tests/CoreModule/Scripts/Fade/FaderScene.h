#pragma once

#include <gtest/gtest.h>

#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace Testing {

// An engine with the time system and frames of 1/8 s (exact in binary, so timers end on
// whole frames), and faders made as a scene would hold them.
class FaderScene : public ::testing::Test {
protected:
    static constexpr float Frame = 0.125f;

    FaderScene() {
        Engine::Screen::SetResolution(4, 4, true);
        Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();
    }

    // A full-screen image on its own canvas with a fader on the same object.
    Engine::Ref<OrvantaGames::Core::ColorFader> MakeFader(const char* name = "fader") {
        auto go = Engine::GameObject::Create(name);
        auto rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({4, 4});
        auto canvas = go->AddComponent<Engine::UI::Canvas>();
        go->AddComponent<Engine::UI::Image>();
        auto fader = go->AddComponent<OrvantaGames::Core::ColorFader>();
        DesignerFields::SetRef(*fader, "_canvas", *canvas);
        return fader;
    }

    static Engine::Color ImageColor(const Engine::Ref<OrvantaGames::Core::ColorFader>& fader) {
        return fader->GetComponent<Engine::UI::Image>()->GetColor();
    }
    static bool ImageEnabled(const Engine::Ref<OrvantaGames::Core::ColorFader>& fader) {
        return fader->GetComponent<Engine::UI::Image>()->Enabled();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host.Step(Frame);
    }

    Engine::Host host;
};

}  // namespace Testing
