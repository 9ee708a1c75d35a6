/*
 * Checks that a text dialog shows the buttons of its layout and ends with the result that belongs
 * to the user's action. The parameterised test opens dialog 5 for each pair of layout and action,
 * lets the open animation pass, acts, and reads the answer from the task. The remaining tests
 * cover a second opening with another layout, a parameter without cancel, and dialog 6, whose
 * missing button makes the set-up fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Serialization/Registration.h"
#include "tests/CoreModule/Scripts/UI/Dialog/ReadyDialogs.h"

ENGINE_REGISTER_TYPE(Testing::TestTextDialog)
ENGINE_REGISTER_TYPE(Testing::BrokenTextDialog)

namespace {

using Engine::CancellationToken;
using OrvantaGames::Core::DialogButtonType;
using OrvantaGames::Core::DialogResultType;
using OrvantaGames::Core::TextBaseDialogParameter;
using OrvantaGames::Core::TextDialogResult;

// The action is read by Act: "back" and "background" are special words, and other text is the name
// of a child object to click.
struct TextCase {
    DialogButtonType layout;
    const char* action;
    DialogResultType result;
};

// Uses WithParamInterface because the scene already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class TextDialogTest : public Testing::ReadyDialogScene, public ::testing::WithParamInterface<TextCase> {
protected:
    // The inherited Open is fixed to the test parameter and result types, so text dialogs need
    // their own call. A CancellableText is passed as its base type.
    Engine::Task<std::shared_ptr<TextDialogResult>> OpenText(std::shared_ptr<TextBaseDialogParameter> parameter, int32_t id = 5) {
        return manager->OpenDialogAsync<TextBaseDialogParameter, TextDialogResult>(CancellationToken::None(), id,
                                                                                   std::move(parameter));
    }
};

TEST_P(TextDialogTest, AnswersWithTheResultOfTheAction) {
    const TextCase& c = GetParam();
    SetUpDialogs();
    auto answer = OpenText(std::make_shared<Testing::CancellableText>("セーブデータを破棄して最初から始めますか？", c.layout));
    Step(3);  // the open animation ends
    // Note and Selection are expected to look alike: Close is shown and both answer buttons are
    // hidden.
    const bool yesNo = c.layout == DialogButtonType::YesNo;
    EXPECT_EQ(Shown(5, "Yes"), yesNo);
    EXPECT_EQ(Shown(5, "No"), yesNo);
    EXPECT_EQ(Shown(5, "Close"), !yesNo);
    EXPECT_EQ(Part(5, "Label")->GetComponent<Engine::UI::RichTextLabel>()->GetText(), "セーブデータを破棄して最初から始めますか？");
    Act(5, c.action);
    // An action that fails to end the dialog runs out of its 20 frames, and the next line reports
    // it before the result is read.
    Run(answer, 20);
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.GetResult()->DialogResultType(), c.result);
    EXPECT_FALSE(manager->IsOpen());
}

// In the YesNo layout, back, Cancel and the background all give Close and not No, so a caller can
// tell a dismissed question from a refused one.
INSTANTIATE_TEST_SUITE_P(Layouts, TextDialogTest,
                         ::testing::Values(TextCase{DialogButtonType::YesNo, "Yes", DialogResultType::Yes},
                                           TextCase{DialogButtonType::YesNo, "No", DialogResultType::No},
                                           TextCase{DialogButtonType::YesNo, "back", DialogResultType::Close},
                                           TextCase{DialogButtonType::YesNo, "Cancel", DialogResultType::Close},
                                           TextCase{DialogButtonType::YesNo, "background", DialogResultType::Close},
                                           TextCase{DialogButtonType::Note, "Close", DialogResultType::Close},
                                           TextCase{DialogButtonType::Note, "back", DialogResultType::Close},
                                           TextCase{DialogButtonType::Selection, "Close", DialogResultType::Close}));

class TextDialogOpeningsTest : public Testing::ReadyDialogScene {
protected:
    Engine::Task<std::shared_ptr<TextDialogResult>> OpenText(std::shared_ptr<TextBaseDialogParameter> parameter, int32_t id = 5) {
        return manager->OpenDialogAsync<TextBaseDialogParameter, TextDialogResult>(CancellationToken::None(), id,
                                                                                   std::move(parameter));
    }
};

TEST_F(TextDialogOpeningsTest, EachOpeningWiresItsOwnLayout) {
    SetUpDialogs();
    auto note = OpenText(std::make_shared<Testing::CancellableText>("note", DialogButtonType::Note));
    Step(3);  // the open animation ends
    Act(5, "Close");
    Run(note);
    ASSERT_TRUE(note.IsCompletedSuccessfully());
    auto question = OpenText(std::make_shared<Testing::CancellableText>("question", DialogButtonType::YesNo));
    Step(3);  // the open animation ends
    EXPECT_FALSE(Shown(5, "Close"));
    EXPECT_TRUE(Shown(5, "Yes"));
    int results = 0;
    // Subscribed after the note has ended, so only the question is counted. One click must give
    // one result, even though the same dialog was wired before for another layout.
    auto sub = manager->CloseDialogAsObservable().Subscribe([&](const auto&) { ++results; });
    Act(5, "Yes");
    Run(question);
    EXPECT_EQ(question.GetResult()->DialogResultType(), DialogResultType::Yes);
    EXPECT_EQ(results, 1);
}

TEST_F(TextDialogOpeningsTest, WithoutCancelOnlyTheButtonsEndIt) {
    SetUpDialogs();
    // The plain base parameter, not CancellableText: with it the back key, the background and the
    // Cancel button must all leave the question open.
    auto question = OpenText(std::make_shared<TextBaseDialogParameter>("question", DialogButtonType::YesNo));
    Step(3);  // the open animation ends
    Back();
    Act(5, "background");
    Act(5, "Cancel");
    // Gives a close that was wrongly started time to finish, so that the check below would see it.
    Step(3);
    EXPECT_FALSE(question.IsCompleted());
    Act(5, "No");
    Run(question);
    EXPECT_EQ(question.GetResult()->DialogResultType(), DialogResultType::No);
}

TEST_F(TextDialogOpeningsTest, AYesNoLayoutWithoutItsNoButtonFailsItsSetUpWithAName) {
    SetUpDialogs();
    auto question = OpenText(std::make_shared<Testing::CancellableText>("question", DialogButtonType::YesNo), 6);
    Run(question);
    ASSERT_TRUE(question.IsFaulted());
    // GetResult rethrows the stored failure. Its text has to contain the field name, which tells
    // whoever edits the template what is missing.
    try {
        question.GetResult();
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("_noButton"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(manager->IsOpen());
    // A failed set-up must leave no back-key action behind; a leftover one would take the next
    // press.
    EXPECT_EQ(keys->Count(), 0u);
    // The note layout needs no answer buttons.
    auto note = OpenText(std::make_shared<Testing::CancellableText>("note", DialogButtonType::Note), 6);
    Step(3);  // the open animation ends
    Act(6, "Close");
    Run(note);
    EXPECT_TRUE(note.IsCompletedSuccessfully());
}

}  // namespace
