#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Serialization/Registration.h"
#include "tests/CoreModule/Scripts/UI/Dialog/ReadyDialogs.h"

ENGINE_REGISTER_TYPE(Testing::TestCommonDialog)
ENGINE_REGISTER_TYPE(Testing::BrokenCommonDialog)

namespace {

using Engine::CancellationToken;
using OrvantaGames::Core::CommonDialogParameter;
using OrvantaGames::Core::CommonDialogResult;
using OrvantaGames::Core::DialogButtonType;
using OrvantaGames::Core::DialogResultType;

struct CommonCase {
    DialogButtonType layout;
    const char* action;
    DialogResultType result;
};

class CommonDialogTest : public Testing::ReadyDialogScene, public ::testing::WithParamInterface<CommonCase> {
protected:
    Engine::Task<std::shared_ptr<CommonDialogResult>> OpenCommon(DialogButtonType layout, int32_t id = -1) {
        return manager->OpenDialogAsync<CommonDialogParameter, CommonDialogResult>(
            CancellationToken::None(), id, std::make_shared<CommonDialogParameter>(layout, true));
    }
};

TEST_P(CommonDialogTest, AnswersWithTheResultOfTheAction) {
    const CommonCase& c = GetParam();
    SetUpDialogs();
    auto answer = OpenCommon(c.layout);
    Step(3);  // the open animation ends
    const bool answers = c.layout != DialogButtonType::Note;
    EXPECT_EQ(Shown(-1, "Negative"), answers);
    EXPECT_EQ(Shown(-1, "Positive"), answers);
    EXPECT_EQ(Shown(-1, "Close"), !answers);
    EXPECT_FALSE(BackgroundShown());
    Act(-1, c.action);
    Run(answer, 20);
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.GetResult()->DialogResultType(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CommonDialogTest,
                         ::testing::Values(CommonCase{DialogButtonType::Note, "Close", DialogResultType::Close},
                                           CommonCase{DialogButtonType::Note, "back", DialogResultType::Cancel},
                                           CommonCase{DialogButtonType::YesNo, "Positive", DialogResultType::Yes},
                                           CommonCase{DialogButtonType::YesNo, "Negative", DialogResultType::No},
                                           CommonCase{DialogButtonType::Selection, "Positive", DialogResultType::Yes},
                                           CommonCase{DialogButtonType::Custom, "back", DialogResultType::Cancel}));

TEST_F(CommonDialogTest, AMissingButtonFailsTheSetUpWithItsName) {
    SetUpDialogs();
    auto answer = OpenCommon(DialogButtonType::Note, 7);
    Run(answer);
    ASSERT_TRUE(answer.IsFaulted());
    try {
        answer.GetResult();
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("_positiveButton"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(CommonDialogTest, TemplateCopiesAreHandedOutWhileHidden) {
    SetUpDialogs();
    auto dialog = manager->RegisteredDialog(-1).As<Testing::TestCommonDialog>();
    manager->SetupDialogTemplate(dialog, 2);
    auto first = manager->CreateCommonDialogAsync<Testing::TestCommonDialog>();
    ASSERT_TRUE(first);
    EXPECT_NE(first, dialog);
    EXPECT_EQ(manager->CreateCommonDialogAsync<Testing::TestCommonDialog>(), first);  // nothing is marked as taken
    first->gameObject()->SetActive(true);
    auto second = manager->CreateCommonDialogAsync<Testing::TestCommonDialog>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    second->gameObject()->SetActive(true);
    EXPECT_FALSE(manager->CreateCommonDialogAsync<Testing::TestCommonDialog>());
    EXPECT_FALSE(manager->CreateCommonDialogAsync<Testing::BrokenCommonDialog>());
    manager->RemoveCaches<Testing::TestCommonDialog>();
    first->gameObject()->SetActive(false);
    EXPECT_FALSE(manager->CreateCommonDialogAsync<Testing::TestCommonDialog>());
}

}  // namespace
