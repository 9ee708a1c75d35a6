/*
 * Adds the real game window to the dialog fixture: an asset provider serves the test's own item
 * records, and the window is then copied from the project's template under a canvas and set up,
 * but not opened. A test opens the title first, sends the message that ends the title animation,
 * and goes on by pressing parts found by path. Window parts and screen parts are looked up from
 * different roots. Dialogs still come from the base fixture, so questions about the top dialog
 * read its manager's stack.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/IAssetProvider.h"
#include "CoreModule/Scripts/Common/IMessage.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenParameters.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowParameters.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Scripts/Camera/EventCamera.h"
#include "Scripts/EscapeGame/UI/Window/GameScreen.h"
#include "Scripts/EscapeGame/UI/Window/GameWindow.h"
#include "Scripts/EscapeGame/UI/Window/TitleScreen.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"

namespace Testing {

// The project's resources, with the item records of the fixture served as the folder
// "ItemData" (the project's own item records belong to the sample content).
class ContentWithItems final : public OrvantaGames::Core::IAssetProvider {
public:
    // The list is copied when the provider is made, so records added to the fixture's list later
    // are not served. The entries are references, so changes inside a listed record do show.
    explicit ContentWithItems(std::vector<Engine::Ref<OrvantaGames::Brimwald::ItemData>> items) : _items(std::move(items)) {}

protected:
    // Only this folder load replaces the item records, and only on an exact match of the folder
    // name. Each asset adds one entry whatever the filter picks, so the empty optional is returned
    // only for a folder that holds nothing.
    std::optional<std::vector<Engine::Ref<Engine::Object>>> LoadAllAssetCore(std::string_view folder,
                                                                          Engine::ObjectFilter accepts) override {
        std::vector<Engine::Ref<Engine::Object>> out;
        if (folder == "ItemData") {
            for (const auto& item : _items) out.emplace_back(Engine::detail::PickReferenceTarget(item.Get(), accepts));
        } else {
            for (const auto& asset : Engine::Resources::LoadAll(folder)) {
                out.emplace_back(Engine::detail::PickReferenceTarget(asset.Get(), accepts));
            }
        }
        if (out.empty()) return std::nullopt;
        return out;
    }
    // A load by single path goes to the project's resources, even for a path under "ItemData".
    Engine::Task<Engine::Ref<Engine::Object>> LoadAssetCore(Engine::CancellationToken, std::string path,
                                                        Engine::ObjectFilter accepts) override {
        return Load(std::move(path), accepts);
    }
    Engine::Task<std::vector<Engine::Ref<Engine::Object>>> LoadAssetsCore(Engine::CancellationToken,
                                                                      std::optional<std::vector<std::string>> paths,
                                                                      Engine::ObjectFilter accepts) override {
        std::vector<Engine::Ref<Engine::Object>> out;
        // An absent list is treated as an empty one. The paths are loaded one after the other,
        // each awaited before the next starts, so the results stand in the order of the paths. The
        // temporary vector lives as long as the loop, which keeps `path` valid across the await.
        for (const auto& path : paths.value_or(std::vector<std::string>{})) {
            auto load = Load(path, accepts);
            out.push_back(co_await load);
        }
        co_return out;
    }

private:
    // Turns a request that reports by callback into a task. The lambda holds its own copy of the
    // completion source, and completing that copy resumes the await below. Path and filter are
    // taken by value because a coroutine can outlive the call that started it.
    static Engine::Task<Engine::Ref<Engine::Object>> Load(std::string path, Engine::ObjectFilter accepts) {
        Engine::ResourceRequest request = Engine::Resources::LoadAsync(path, accepts);
        Engine::TaskCompletionSource<> done;
        request.OnCompleted([done]() mutable { done.TrySetResult(); });
        auto wait = done.Task();
        co_await wait;
        co_return Engine::Ref<Engine::Object>(Engine::detail::PickReferenceTarget(request.Asset().Get(), accepts));
    }

    std::vector<Engine::Ref<OrvantaGames::Brimwald::ItemData>> _items;
};

// The game scene with the game window made from the project's template ("UI/GameWindow",
// as "dat_virtual_scene_setting" lists it), its title camera, and the asset service over
// the project's resources and the fixture's item records. No stage manager: the screens
// then load no stage.
class GameWindowFixture : public GameDialogFixture {
protected:
    using ScreenState = OrvantaGames::Brimwald::Constants::ScreenState;

    void SetUp() override {
        GameDialogFixture::SetUp();
        services.Create("AssetSystem");
        // The asset service is given its provider before the window is made from its template and
        // set up.
        OrvantaGames::Core::AssetSystem::Instance()
            ->SetupAsync({}, std::make_shared<ContentWithItems>(itemRecords))
            .GetResult();
        titleCamera = data->Add<OrvantaGames::Core::EventCamera>(data->Object("TitleCamera", false));
        DesignerFields::SetRef(*cameras, "_titleCamera", *titleCamera);
        auto canvasObject = data->Object("WindowCanvas");
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        data->Add<Engine::UI::Canvas>(canvasObject);
        auto prototype = Engine::Resources::Load<OrvantaGames::Brimwald::GameWindow>("UI/GameWindow");
        ASSERT_TRUE(prototype);
        // Works on a copy under the canvas; the loaded template itself is left as it is.
        window = Engine::Instantiate(prototype, canvasObject->transform());
        auto setup = window->SetupAsync(Engine::CancellationToken::None());
        // Setup has to be complete when the call returns, as no frames are stepped for it. No
        // screen is current yet; OpenTitle takes care of that.
        ASSERT_TRUE(setup.IsCompletedSuccessfully());
    }

    // Opens the window on the title screen, as the game scene does.
    void OpenTitle() {
        auto open = window->OpenAsync(Engine::CancellationToken::None(),
                                      OrvantaGames::Core::WindowSetupParameter::CreateIgnorePushHistory(),
                                      static_cast<int32_t>(ScreenState::Title),
                                      OrvantaGames::Core::ScreenSetupParameter::CreateIgnorePushHistory());
        RunUntil([&] { return open.IsCompleted(); });
        ASSERT_TRUE(open.IsCompletedSuccessfully());
    }
    // Sent through the global message system and not to the window itself. Tests use it after
    // OpenTitle and before they press the title's Start button.
    void FinishTitleAnimation() {
        OrvantaGames::Core::GlobalMessageSystem::Instance()->Notify(
            std::make_shared<System::EventTriggerNotification>(OrvantaGames::Brimwald::Constants::EventTriggerType::FinishTitleAnimation));
    }

    // Gives -1 while no screen is current, so it can be polled during a change of screens without
    // touching an empty reference.
    int32_t Current() const {
        auto screen = window->CurrentScreen();
        return screen ? screen->ScreenState() : -1;
    }
    Engine::Ref<OrvantaGames::Core::ScreenBase> Screen(ScreenState state) const {
        return window->FindScreen(static_cast<int32_t>(state));
    }
    // A named part of the window (from its root) or of one of its screens.
    Engine::Ref<Engine::GameObject> WindowPart(const std::string& path) const {
        auto found = window->transform()->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->gameObject() : Engine::Ref<Engine::GameObject>();
    }
    // The path starts at the screen's own transform, for example "Buttons/Start" on the title.
    // "Header" and "Footer" hang from the window and are reached with WindowPart. The window must
    // have a screen for the given state.
    Engine::Ref<Engine::GameObject> ScreenPart(ScreenState state, const std::string& path) const {
        auto found = Screen(state)->transform()->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->gameObject() : Engine::Ref<Engine::GameObject>();
    }
    static void Press(const Engine::Ref<Engine::GameObject>& part) {
        part->GetComponent<OrvantaGames::Core::OrvantaButton>()->SimulateClick();
    }
    // The back of the stack is the dialog on top. With no dialog open the answer is false for
    // every id.
    bool TopDialogIs(OrvantaGames::Brimwald::Constants::DialogType id) const {
        auto stack = manager->DialogStack();
        return !stack.empty() && stack.back()->DialogId() == static_cast<int32_t>(id);
    }
    static OrvantaGames::Core::SaveManager& Save() { return *OrvantaGames::Core::SaveManager::Instance(); }
    static bool HasSaveData() { return OrvantaGames::Core::UserSystem::Instance()->HasSaveData(); }

    Engine::Ref<OrvantaGames::Brimwald::GameWindow> window;
    Engine::Ref<OrvantaGames::Core::EventCamera> titleCamera;
};

}  // namespace Testing
