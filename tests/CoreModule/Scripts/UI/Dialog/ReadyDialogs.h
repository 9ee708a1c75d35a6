#pragma once

#include <memory>
#include <string>

#include "CoreModule/Scripts/UI/Dialog/CommonDialogBase.h"
#include "CoreModule/Scripts/UI/Dialog/TextDialogBase.h"
#include "Engine/UI/EventSystem.h"
#include "tests/CoreModule/Scripts/UI/Dialog/DialogScene.h"

namespace Testing {

// The game's kind of text dialog (id 5) and a template that lacks its no button (id 6).
class TestTextDialog final : public OrvantaGames::Core::TextDialogBase {
    ENGINE_TYPE_NAME("Testing.TestTextDialog")
public:
    int32_t DialogId() const override { return 5; }
};
class BrokenTextDialog final : public OrvantaGames::Core::TextDialogBase {
    ENGINE_TYPE_NAME("Testing.BrokenTextDialog")
public:
    int32_t DialogId() const override { return 6; }
};
// A common dialog keeps the base id (-1); the one without its positive button is 7.
class TestCommonDialog final : public OrvantaGames::Core::CommonDialogBase {
    ENGINE_TYPE_NAME("Testing.TestCommonDialog")
};
class BrokenCommonDialog final : public OrvantaGames::Core::CommonDialogBase {
    ENGINE_TYPE_NAME("Testing.BrokenCommonDialog")
public:
    int32_t DialogId() const override { return 7; }
};

// The game's text parameter: cancel and the background enabled.
struct CancellableText final : OrvantaGames::Core::TextBaseDialogParameter {
    using TextBaseDialogParameter::TextBaseDialogParameter;
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }
};

class ReadyDialogScene : public DialogScene {
protected:
    ReadyDialogScene() : DialogScene("ContentReady") {}

    Engine::Ref<Engine::GameObject> Part(int32_t id, const std::string& name) const {
        return manager->RegisteredDialog(id)->Root()->transform()->Find(name)->gameObject();
    }
    bool Shown(int32_t id, const std::string& name) const { return Part(id, name)->ActiveSelf(); }
    void Click(int32_t id, const std::string& name) {
        auto part = Part(id, name);
        if (auto button = part->GetComponent<OrvantaGames::Core::OrvantaButton>()) {
            button->SimulateClick();
        } else {
            part->GetComponent<Engine::UI::Button>()->OnPointerClick(Engine::UI::EventSystem::NewPointerEvent(0));
        }
    }
    // Performs a user action on dialog id: a button by name, "back" or "background".
    void Act(int32_t id, const std::string& action) {
        if (action == "back") Back();
        else if (action == "background") backgroundButton->SimulateClick();
        else Click(id, action);
    }
};

}  // namespace Testing
