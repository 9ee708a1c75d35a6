#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/UI/RichTextLabel.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"

namespace Testing {

// A game in play with the game's dialogs as the project registers them, assets from the
// project and the simulated ad network set up (ads available once the banner loaded).
class HintDialogFixture : public GameDialogFixture {
protected:
    using AdFormat = Engine::Services::AdFormat;
    using AdShowScript = Engine::Services::AdShowScript;
    using Id = OrvantaGames::Brimwald::Constants::DialogType;

    void SetUp() override {
        GameDialogFixture::SetUp();
        services.Create("AssetSystem");
        OrvantaGames::Core::AssetSystem::Instance()
            ->SetupAsync({}, std::make_shared<OrvantaGames::Core::ResourcesAssetProvider>())
            .GetResult();
        services.Create("DeviceSystem");
        services.Create("AdvertisingSystem");
        auto ads = Ads()->SetupAsync({});
        RunUntil([&] { return ads.IsCompleted(); }, 2000);
        ASSERT_TRUE(ads.IsCompletedSuccessfully());
        Step(4);  // the full-screen loads answer
        ASSERT_TRUE(Ads()->IsEnable());
        StartGame();
    }

    static Engine::Ref<OrvantaGames::Core::AdvertisingSystem> Ads() { return OrvantaGames::Core::AdvertisingSystem::Instance(); }
    static Engine::Services::AdNetwork& Network() { return Engine::Services::Ads(); }
    std::size_t Shows(AdFormat format) const {
        return Network().CountOf(Engine::Services::AdNetwork::CallKind::Show, format);
    }
    // The next rewarded videos end so.
    void NextVideos(AdShowScript::Result result) { Network().SetDefaultShow(AdFormat::Rewarded, AdShowScript{result, 3}); }

    std::string Label(Id id, const std::string& path) const {
        return Part(id, path)->GetComponent<Engine::UI::RichTextLabel>()->GetText();
    }
    // The dialog on top, or -1.
    int32_t Top() const {
        auto stack = manager->DialogStack();
        return stack.empty() ? -1 : stack.back()->DialogId();
    }
    // Runs frames until the dialog is on top and its opening has ended.
    void WaitTop(Id id) {
        RunUntil([&] { return Top() == static_cast<int32_t>(id); });
        EXPECT_EQ(Top(), static_cast<int32_t>(id));
        Step(10);
    }
    std::vector<int64_t> ViewedAnswers() const { return OrvantaGames::Core::UserSystem::Instance()->GetViewAnswerTypeList(); }
};

}  // namespace Testing
