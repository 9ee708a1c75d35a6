/*
 * Builds the UI that dialog tests click through: a back-key stack, a dialog manager and a banner
 * manager are put together by hand, and small helpers then find parts of the registered dialogs by
 * path and press or inspect them. SetUp creates the key stack first, wires the two managers and
 * then runs the dialog manager's asynchronous setup to its end. The look-up helpers go through
 * `manager`, so they can be used only after that. Fixtures built on this one call its SetUp before
 * adding their own services.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformation.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace Testing {

// A game scene in play with the game's dialogs as the project registers them (the project's
// "dat_dialog_setting" and templates), the back-key stack, the UI pointer slot and the
// information banner 0 from the project's banner template.
class GameDialogFixture : public GamePlayFixture {
protected:
    void SetUp() override {
        GamePlayFixture::SetUp();
        Engine::GameObject::Create("ui")->AddComponent<OrvantaGames::Core::UISystem>();
        keys = Engine::GameObject::Create("keys")->AddComponent<OrvantaGames::Core::EscapeKeyManager>();
        MakeDialogManager();
        MakeBanners();
        auto dialogs = manager->SetupAsync(Engine::CancellationToken::None());
        RunUntil([&] { return dialogs.IsCompleted(); });
        // A fatal failure during SetUp keeps gtest from running the test body. It leaves only this
        // function, though, so a derived SetUp carries on after it.
        ASSERT_TRUE(dialogs.IsCompletedSuccessfully());
    }

    // The condition is tested before each frame, so nothing is stepped when it already holds.
    // Running out of frames is not reported here; callers must check the condition themselves
    // afterwards.
    template <class F>
    void RunUntil(F done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
    }
    // Presses and releases the back key.
    void Back() {
        services.HostRef().PressBack();
        Step(2);
    }
    // The dialog is found by its number and then cast, so T has to be the type registered under
    // that id.
    template <class T>
    Engine::Ref<T> Registered(OrvantaGames::Brimwald::Constants::DialogType id) const {
        return manager->RegisteredDialog(static_cast<int32_t>(id)).template As<T>();
    }
    // A named part of a registered dialog's template.
    Engine::Ref<Engine::GameObject> Part(OrvantaGames::Brimwald::Constants::DialogType id, const std::string& path) const {
        // The path starts below the dialog's root. ASSERT cannot be used in a function that
        // returns a value, so a wrong path is recorded as a failure with its name and an empty
        // reference is returned.
        auto found = manager->RegisteredDialog(static_cast<int32_t>(id))->Root()->transform()->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->gameObject() : Engine::Ref<Engine::GameObject>();
    }
    void Click(OrvantaGames::Brimwald::Constants::DialogType id, const std::string& path) {
        Part(id, path)->GetComponent<OrvantaGames::Core::OrvantaButton>()->SimulateClick();
    }
    bool Shown(OrvantaGames::Brimwald::Constants::DialogType id, const std::string& path) const {
        // Asks for the state in the hierarchy, so a part that is itself active still counts as
        // hidden while a parent is inactive.
        return Part(id, path)->ActiveInHierarchy();
    }
    bool BannerShown() const {
        // A banner that cannot be found counts as not shown. Index 0 is the one MakeBanners
        // registers.
        auto banner = banners->Information(0);
        return banner && banner->gameObject()->ActiveSelf();
    }

    Engine::Ref<OrvantaGames::Core::EscapeKeyManager> keys;
    Engine::Ref<OrvantaGames::Core::DialogManager> manager;
    Engine::Ref<OrvantaGames::Core::ScreenInformationManager> banners;
    Engine::Ref<Engine::UI::Image> background;

private:
    static Engine::Ref<Engine::GameObject> Child(const char* name, const Engine::Ref<Engine::GameObject>& parent) {
        auto child = Engine::GameObject::Create(name);
        // Added here so that callers can fetch the RectTransform straight from the new child, as
        // both managers do for their root fields.
        child->AddComponent<Engine::UI::RectTransform>();
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    void MakeDialogManager() {
        auto object = Engine::GameObject::Create("DialogManager");
        // The object stays inactive until its four designer fields are set, so nothing that runs
        // on activation finds them empty.
        object->SetActive(false);
        manager = object->AddComponent<OrvantaGames::Core::DialogManager>();
        auto canvasObject = Child("DialogCanvas", object);
        auto canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        auto backgroundObject = Child("Background", canvasObject);
        background = backgroundObject->AddComponent<Engine::UI::Image>();
        auto toolkit = backgroundObject->AddComponent<Engine::UI::Button>();
        auto backgroundButton = backgroundObject->AddComponent<OrvantaGames::Core::OrvantaButton>();
        // The project's button works on top of the toolkit button, and both sit on the same
        // object. The link between them is a designer field, so it has to be filled by hand here.
        DesignerFields::SetRef(*backgroundButton, "_button", *toolkit);
        auto root = Child("DialogRoot", canvasObject)->GetComponent<Engine::UI::RectTransform>();
        DesignerFields::SetRef(*manager, "_backgroundImage", *background);
        DesignerFields::SetRef(*manager, "_backgroundButton", *backgroundButton);
        DesignerFields::SetRef(*manager, "_dialogRoot", *root);
        DesignerFields::SetRef(*manager, "_dialogCanvas", *canvas);
        object->SetActive(true);
    }

    void MakeBanners() {
        auto object = Engine::GameObject::Create("ScreenInformationManager");
        banners = object->AddComponent<OrvantaGames::Core::ScreenInformationManager>();
        auto canvasObject = Child("Canvas", object);
        auto canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        auto root = Child("Root", canvasObject)->GetComponent<Engine::UI::RectTransform>();
        auto buttonObject = Child("Close", canvasObject);
        auto toolkit = buttonObject->AddComponent<Engine::UI::Button>();
        auto close = buttonObject->AddComponent<OrvantaGames::Core::OrvantaButton>();
        DesignerFields::SetRef(*close, "_button", *toolkit);
        DesignerFields::SetRef(*banners, "_root", *root);
        DesignerFields::SetRef(*banners, "_canvas", *canvas);
        DesignerFields::SetRef(*banners, "_closeButton", *close);
        // The fields are filled before this call. Unlike the dialog manager's setup, this one has
        // to be complete on return, with no frames run for it.
        auto setup = banners->SetupAsync(Engine::CancellationToken::None());
        EXPECT_TRUE(setup.IsCompletedSuccessfully());
        auto banner = Engine::Resources::Load<OrvantaGames::Core::ScreenInformation>("UI/ScreenInformation/ScreenInformation");
        // Leaves only this helper when the template is missing; the failure still stops the test
        // body from running.
        ASSERT_TRUE(banner);
        banners->AddScreenInformation(0, banner);
    }
};

}  // namespace Testing
