/*
 * Opens the config dialog through the dialog manager and checks that its sliders change the sound
 * service at once, while the save is written only when the dialog closes. SetUp gives the two
 * volumes known values, Open returns a task that stays pending until the dialog is closed, and the
 * tests work the sliders and buttons in between. Most tests end by closing the dialog and running
 * frames until that task completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Time/Application.h"
#include "Engine/UI/Slider.h"
#include "Scripts/EscapeGame/UI/Dialog/ConfigDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using OrvantaGames::Core::SaveManager;
using OrvantaGames::Core::SoundSystem;
using Id = Constants::DialogType;

// Reaches a dialog's close hook directly, as the dialog manager would call it.
struct CloseHook : OrvantaGames::Core::DialogBaseCore {
    // A protected member may be named through the derived class, which makes this expression legal
    // here. The pointer still belongs to DialogBaseCore, so it can be applied to a dialog that
    // isn't a CloseHook.
    static auto Pointer() { return &CloseHook::CloseInternalAsync; }
};

class ConfigDialogTest : public Testing::GameDialogFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first, as the lines below use the services it provides.
        GameDialogFixture::SetUp();
        services.Create("AssetSystem");
        OrvantaGames::Core::AssetSystem::Instance()
            ->SetupAsync({}, std::make_shared<OrvantaGames::Core::ResourcesAssetProvider>())
            .GetResult();
        // Two different values, so swapping the music and effect volumes would show up in the
        // checks.
        Sound().SetBgmVolume(0.8f);
        Sound().SetSeVolume(0.6f);
    }

    SoundSystem& Sound() { return *SoundSystem::Instance(); }
    // Reads -1 once the volumes have been deleted from the save, which the tests use as the sign
    // that nothing was written.
    float Saved(const char* key) { return SaveManager::Instance()->GetFloatValue(key); }
    Engine::Ref<Engine::UI::Slider> Slider(const char* name) {
        return Part(Id::Config, name)->GetComponent<Engine::UI::Slider>();
    }
    // The task completes on closing, not on opening. Ten frames are stepped so that the dialog is
    // ready for input when the still pending task is returned.
    Engine::Task<std::shared_ptr<ConfigDialogResult>> Open() {
        auto opening = manager->OpenDialogAsync<ConfigDialogParameter, ConfigDialogResult>(
            {}, static_cast<int32_t>(Id::Config), std::make_shared<ConfigDialogParameter>());
        Step(10);
        return opening;
    }
};

TEST_F(ConfigDialogTest, SlidersActAtOnceAndEveryCloseSavesTheVolumesOnce) {
    for (const char* close : {"Close", "back"}) {
        // Without this, the values saved by the first round would still be there in the second and
        // the check for -1 would fail.
        Sound().DeleteSave();
        auto opening = Open();
        ASSERT_FALSE(opening.IsCompleted()) << close;
        EXPECT_FLOAT_EQ(Slider("BgmSlider")->Value(), Sound().BgmVolume()) << close;
        EXPECT_FLOAT_EQ(Slider("SeSlider")->Value(), Sound().SeVolume()) << close;

        Slider("BgmSlider")->SetValue(0.25f);
        Slider("SeSlider")->SetValue(0.75f);
        EXPECT_FLOAT_EQ(Sound().BgmVolume(), 0.25f);
        EXPECT_FLOAT_EQ(Sound().SeVolume(), 0.75f);
        EXPECT_FLOAT_EQ(Saved(SoundSystem::BgmSaveKey), -1.0f) << "not saved while open";

        // The word back stands for the fixture's back action, so it must not be passed to Click as
        // a button name.
        if (std::string(close) == "back") {
            Back();
        } else {
            Click(Id::Config, close);
        }
        RunUntil([&] { return opening.IsCompleted(); });
        ASSERT_TRUE(opening.IsCompletedSuccessfully()) << close;
        // Compares shared pointers, so the close has to hand out the very instance that Default
        // returns, not an equal copy.
        EXPECT_EQ(opening.GetResult(), ConfigDialogResult::Default());
        EXPECT_EQ(opening.GetResult()->DialogResultType(), OrvantaGames::Core::DialogResultType::Close);
        EXPECT_EQ(opening.GetResult()->UserResultType(), ConfigDialogResult::ResultType::None);
        EXPECT_FLOAT_EQ(Saved(SoundSystem::BgmSaveKey), 0.25f) << close;
        EXPECT_FLOAT_EQ(Saved(SoundSystem::SeSaveKey), 0.75f) << close;

        // The sliders of a closed dialog no longer reach the sound service.
        Slider("BgmSlider")->SetValue(0.5f);
        EXPECT_FLOAT_EQ(Sound().BgmVolume(), 0.25f);
        // Puts back the SetUp values, so that the next round again starts from volumes that differ
        // from those it sets.
        Sound().SetBgmVolume(0.8f);
        Sound().SetSeVolume(0.6f);
    }
}

TEST_F(ConfigDialogTest, ACloseWithACancelledTokenStillSavesTheVolumes) {
    auto opening = Open();
    // The other slider is left alone. Its 0.6 from SetUp must be saved too, since a close writes
    // both volumes.
    Slider("BgmSlider")->SetValue(0.1f);
    auto dialog = Registered<ConfigDialog>(Id::Config);
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    OrvantaGames::Core::DialogBaseCore& core = *dialog;
    auto close = (core.*CloseHook::Pointer())(cancelled.Token());
    // The task ends as cancelled, yet both volumes are in the save: cancelling the close must not
    // lose the user's settings.
    EXPECT_TRUE(close.IsCanceled());
    EXPECT_FLOAT_EQ(Saved(SoundSystem::BgmSaveKey), 0.1f);
    EXPECT_FLOAT_EQ(Saved(SoundSystem::SeSaveKey), 0.6f);
    // The hook was called directly, not through the manager, so the dialog is still open there. A
    // normal close lets the opening task finish before the test ends.
    Click(Id::Config, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
}

TEST_F(ConfigDialogTest, TheTutorialCoversTheDialogAndLeavesItsSlidersAndSaveAlone) {
    Sound().DeleteSave();
    auto opening = Open();
    Slider("BgmSlider")->SetValue(0.3f);
    Click(Id::Config, "Tutorial");
    Step(10);
    ASSERT_EQ(manager->DialogStack().size(), 2u);
    // The covered dialog is inactive but stays on the stack below the tutorial. Hiding it must not
    // count as a close, or the volumes would be saved here.
    EXPECT_FALSE(Registered<ConfigDialog>(Id::Config)->gameObject()->ActiveSelf());
    EXPECT_TRUE(Registered<TutorialDialog>(Id::Tutorial)->gameObject()->ActiveSelf());
    EXPECT_TRUE(Registered<TutorialDialog>(Id::Tutorial)->LoadedTutorialData());
    EXPECT_FLOAT_EQ(Saved(SoundSystem::BgmSaveKey), -1.0f) << "a suspension saves nothing";

    Click(Id::Tutorial, "Close");
    Step(10);
    EXPECT_EQ(manager->DialogStack().size(), 1u);
    EXPECT_TRUE(Registered<ConfigDialog>(Id::Config)->gameObject()->ActiveSelf());
    // The slider still holds the value from before the tutorial, so hiding and showing again
    // doesn't reset it.
    EXPECT_FLOAT_EQ(Slider("BgmSlider")->Value(), 0.3f);
    EXPECT_FLOAT_EQ(Saved(SoundSystem::BgmSaveKey), -1.0f);
    EXPECT_FALSE(opening.IsCompleted());

    Slider("BgmSlider")->SetValue(0.4f);  // still live after the resume
    EXPECT_FLOAT_EQ(Sound().BgmVolume(), 0.4f);
    Click(Id::Config, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
    EXPECT_FLOAT_EQ(Saved(SoundSystem::BgmSaveKey), 0.4f);
}

TEST_F(ConfigDialogTest, ThePageButtonsOpenTheProjectsLinks) {
    const auto& settings = Engine::ProjectSettings::Current();
    auto opening = Open();
    // The list of opened addresses is static and may hold entries from earlier, so the checks
    // count from here.
    const std::size_t before = Engine::Application::OpenedUrls().size();
    // License is clicked twice on purpose: each click opens its page again, so four clicks give
    // four entries in click order.
    for (const char* button : {"PrivacyPolicy", "License", "AnotherGame", "License"}) Click(Id::Config, button);
    const auto& urls = Engine::Application::OpenedUrls();
    ASSERT_EQ(urls.size(), before + 4);
    EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<std::ptrdiff_t>(before), urls.end()),
              (std::vector<std::string>{settings.Link("privacyPolicy"), settings.Link("license"),
                                        settings.Link("developerPage"), settings.Link("license")}));
    Click(Id::Config, "Close");
    RunUntil([&] { return opening.IsCompleted(); });

    Testing::RecordingExceptionSink sink;
    // Static, so it works after the dialog has closed. An unknown name opens nothing and is
    // reported once, with the name in quotes.
    ConfigDialog::OpenLink("nowhere");
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), before + 4);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("\"nowhere\""), std::string::npos);
}

}  // namespace
