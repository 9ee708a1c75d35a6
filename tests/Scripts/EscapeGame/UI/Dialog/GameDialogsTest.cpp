/*
 * Drives the game's dialogs through the dialog manager the way a player would: a test opens a
 * dialog with a parameter object, steps some frames until it is up, clicks its parts by name and
 * waits for the opening task to complete. That task stays pending while the dialog is shown, so a
 * test keeps it in a local and reads the result after the close. The manager and helpers such as
 * Click, Shown and Back come from the shared fixture. The asset system is added on top, because
 * the tutorial pages are filled from loaded records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/UI/RichTextLabel.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogs.h"
#include "Scripts/EscapeGame/UI/Dialog/TextDialogParameter.h"
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using OrvantaGames::Core::DialogButtonType;
using OrvantaGames::Core::DialogResultType;
using OrvantaGames::Core::TextBaseDialogParameter;
using OrvantaGames::Core::TextDialogResult;
using Id = Constants::DialogType;

class GameDialogsTest : public Testing::GameDialogFixture {
protected:
    void SetUp() override {
        GameDialogFixture::SetUp();
        // The service has to be created before Instance() is asked for it, and its set-up is
        // finished through GetResult before a test body runs.
        services.Create("AssetSystem");
        OrvantaGames::Core::AssetSystem::Instance()
            ->SetupAsync({}, std::make_shared<OrvantaGames::Core::ResourcesAssetProvider>())
            .GetResult();
    }

    // Returns the opening while it is still pending; the caller has to close the dialog for the
    // task to complete.
    Engine::Task<std::shared_ptr<TutorialDialogResult>> OpenTutorial(Constants::TutorialType type) {
        auto opening = manager->OpenDialogAsync<TutorialDialogParameter, TutorialDialogResult>(
            {}, static_cast<int32_t>(Id::Tutorial), std::make_shared<TutorialDialogParameter>(type));
        Step(10);
        return opening;
    }
    // The shown page slot ("-" for none) and the arrows shown.
    std::string Page() const {
        std::string page = "-";
        // The last shown slot wins. Slot 1 with both arrows gives "1 < >", slot 0 with Next alone
        // gives "0 >".
        for (int k = 0; k < 3; ++k) {
            if (Shown(Id::Tutorial, "Page" + std::to_string(k))) page = std::to_string(k);
        }
        return page + (Shown(Id::Tutorial, "Prev") ? " <" : "") + (Shown(Id::Tutorial, "Next") ? " >" : "");
    }
    // Reads the label whether or not its page is shown, so it also works after the close.
    std::string PageText(int k) const {
        return Part(Id::Tutorial, "Page" + std::to_string(k) + "/Text")->GetComponent<Engine::UI::RichTextLabel>()->GetText();
    }
};

TEST_F(GameDialogsTest, TutorialPagesWithClampedArrowsAndIgnoresTheBackKey) {
    auto opening = OpenTutorial(Constants::TutorialType::First);
    // The page at the opening goes in first, so six clicks give seven entries.
    std::vector<std::string> seen{Page()};
    for (const char* arrow : {"Next", "Next", "Next", "Prev", "Prev", "Prev"}) {
        Click(Id::Tutorial, arrow);
        seen.push_back(Page());
    }
    // The third Next stays on page 2 and the third Prev stays on page 0; that is the clamping.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 >", "1 < >", "2 <", "2 <", "1 < >", "0 >", "0 >"}));
    EXPECT_NE(PageText(0).find("タップ"), std::string::npos);

    Back();
    EXPECT_FALSE(opening.IsCompleted());
    // Leaves page 0 before the close, so that the second opening below proves that paging starts
    // over.
    Click(Id::Tutorial, "Next");
    // Taken before the close: the handle turns false once the record is released, which is checked
    // after it.
    auto record = Registered<TutorialDialog>(Id::Tutorial)->LoadedTutorialData();
    ASSERT_TRUE(record);
    Click(Id::Tutorial, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(opening.GetResult(), TutorialDialogResult::Default());
    EXPECT_FALSE(record);  // released at the close
    EXPECT_EQ(PageText(0), "");

    // The record was released above, so text on the page now means that it was loaded again.
    auto again = OpenTutorial(Constants::TutorialType::First);
    EXPECT_EQ(Page(), "0 >");
    EXPECT_NE(PageText(0).find("タップ"), std::string::npos);
    Click(Id::Tutorial, "Close");
    RunUntil([&] { return again.IsCompleted(); });
}

TEST_F(GameDialogsTest, AMissingTutorialRecordOpensWithNoPageAndStillCloses) {
    // Set up before the opening, because the failed load is reported while the dialog comes up.
    Testing::RecordingExceptionSink sink;
    auto opening = OpenTutorial(Constants::TutorialType::Magic);
    ASSERT_FALSE(opening.IsCompleted());
    EXPECT_EQ(Page(), "-");
    Click(Id::Tutorial, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
    EXPECT_TRUE(opening.IsCompletedSuccessfully());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("TutorialData/dat_tutorial_0002"), std::string::npos);
}

TEST_F(GameDialogsTest, TextDialogAnswersAndTheBackKeyIsARefusal) {
    struct Case {
        DialogButtonType layout;
        const char* action;
        DialogResultType expected;
    };
    // The back key on a YesNo dialog answers Close, not No, so a caller that takes consent should
    // compare with Yes.
    const Case cases[] = {
        {DialogButtonType::YesNo, "Yes", DialogResultType::Yes},
        {DialogButtonType::YesNo, "No", DialogResultType::No},
        {DialogButtonType::YesNo, "back", DialogResultType::Close},
        {DialogButtonType::Note, "Close", DialogResultType::Close},
    };
    for (const auto& c : cases) {
        // Held as the base parameter type to match the type the dialog is opened with below.
        std::shared_ptr<TextBaseDialogParameter> parameter = std::make_shared<TextDialogParameter>("はじめから？", c.layout);
        auto opening = manager->OpenDialogAsync<TextBaseDialogParameter, TextDialogResult>(
            {}, static_cast<int32_t>(Id::Text), parameter);
        Step(10);
        EXPECT_EQ(Part(Id::Text, "Label")->GetComponent<Engine::UI::RichTextLabel>()->GetText(), "はじめから？");
        if (std::string(c.action) == "back") {
            Back();
        } else {
            Click(Id::Text, c.action);
        }
        // The cases share one registered dialog, so an opening has to end before the next one
        // begins.
        RunUntil([&] { return opening.IsCompleted(); });
        ASSERT_TRUE(opening.IsCompletedSuccessfully()) << c.action;
        EXPECT_EQ(opening.GetResult()->DialogResultType(), c.expected) << c.action;
    }
}

TEST_F(GameDialogsTest, ClearDialogClosesByBackWithoutTheBackground) {
    auto opening = manager->OpenDialogAsync<ClearDialogParameter, ClearDialogResult>(
        {}, static_cast<int32_t>(Id::Clear), std::make_shared<ClearDialogParameter>());
    Step(10);
    // Proves that the dialog is up, so the inactive background below is not just the state before
    // an opening.
    EXPECT_EQ(manager->DialogStack().size(), 1u);
    EXPECT_FALSE(background->gameObject()->ActiveSelf());
    Back();
    RunUntil([&] { return opening.IsCompleted(); });
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(opening.GetResult(), ClearDialogResult::Default());
}

TEST_F(GameDialogsTest, ObjectDetailShowsThePanelOfItsType) {
    auto opening = manager->OpenDialogAsync<ObjectDetailDialogParameter, ObjectDetailDialogResult>(
        {}, static_cast<int32_t>(Id::ObjectDetail),
        std::make_shared<ObjectDetailDialogParameter>(Constants::ObjectDialogContentType::BedMarkMystery));
    Step(3);
    EXPECT_TRUE(Shown(Id::ObjectDetail, "BedMarkMystery"));
    Click(Id::ObjectDetail, "Close");
    RunUntil([&] { return opening.IsCompleted(); });
    EXPECT_EQ(opening.GetResult(), ObjectDetailDialogResult::Default());
    // Looks at the hierarchy, so the panel counts as hidden when it or a parent is inactive.
    EXPECT_FALSE(Part(Id::ObjectDetail, "BedMarkMystery")->ActiveInHierarchy());
}

}  // namespace
