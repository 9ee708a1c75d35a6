/*
 * Builds data records from short JSON texts and checks what their accessors answer. The JSON
 * stands for what a designer would store, with enumerations written as numbers, so the tests cover
 * both the reading of the fields and the small rules on top of them, such as which of two entries
 * wins. Fields missing from the JSON show the defaults of the record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Data/BrimwaldGameSettingData.h"
#include "Scripts/Data/BrimwaldViewData.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Data/MysteryData.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Cut = Constants::CameraCutType;

class GameDataTest : public ::testing::Test {
protected:
    // Being a fixture member, the host exists before a test body runs and outlives the local
    // record handles made in it.
    Engine::Host host{Engine::HostOptions{}};
};

// Two entries claim cut 1, which is DungeonStart. Their left arrows differ, 2 against 9, so the
// result shows which entry was taken.
TEST_F(GameDataTest, CutGraphLookupTakesTheFirstEntryAndAnswersForArrowsAndForwardCuts) {
    auto graph = Testing::MakeRecord<CameraCutSettingData>(R"({"relatedCameraDataList":[
        {"targetCutType":1,"forwardCutTypeList":[16,17],"leftCutType":2,"rightCutType":3},
        {"targetCutType":1,"leftCutType":9},
        {"targetCutType":2,"leftCutType":1,"rightCutType":0,"changeStage":true}]})");
    auto first = graph->GetRelatedCameraData(Cut::DungeonStart);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->leftCutType, Cut::BatMirror);
    // A cut without an entry gives null, so callers have to test the result before using it.
    EXPECT_EQ(graph->GetRelatedCameraData(Cut::Balloon), nullptr);
    // A cut is reachable when it stands in the forward list or is the target of one of the arrows.
    EXPECT_TRUE(first->CanChangeCamera(Cut::WoodBoxFirstUp));
    EXPECT_TRUE(first->CanChangeCamera(Cut::VioletGhost));
    EXPECT_FALSE(first->CanChangeCamera(Cut::CoffinUp));

    // An entry without forward cuts answers only for its arrows.
    auto second = graph->GetRelatedCameraData(Cut::BatMirror);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->changeStage);
    EXPECT_TRUE(second->forwardCutTypeList.empty());
    EXPECT_TRUE(second->CanChangeCamera(Cut::DungeonStart));
    // The stored 0 is compared like any other cut, so asking for None succeeds here. A caller that
    // needs a real destination has to rule None out itself.
    EXPECT_TRUE(second->CanChangeCamera(Cut::None));  // its right arrow leads nowhere
    EXPECT_FALSE(second->CanChangeCamera(Cut::WoodBoxFirstUp));
}

TEST_F(GameDataTest, PuzzleRecordsReadTheirBaseFieldsFirst) {
    // Records hold the flag, not the puzzle number: 8388608 is bit 23, which is puzzle number 24,
    // and 16777216 is bit 24, number 25.
    auto data = Testing::MakeRecord<ObjectMysteryData>(
        R"({"_mysteryType":8388608,"_premiseMysteryType":16777216,"_answerIndexList":[2,0,1]})");
    EXPECT_EQ(data->MysteryType(), Constants::MysteryType::PumpkinCookieButton);
    EXPECT_EQ(data->PremiseMysteryType(), Constants::MysteryType::MakeSkull);
    EXPECT_EQ(data->AnswerIndexList(), (std::vector<int32_t>{2, 0, 1}));
}

TEST_F(GameDataTest, AnItemDescriptionWithoutTheTextServiceIsEmptyAndReported) {
    auto item = Testing::MakeRecord<ItemData>(R"({"inventoryStockType":3,"itemConsumeType":1,"itemName":"桶"})");
    // Installed after the record is made and before the call, so the one message counted below
    // comes from GetDescriptionText.
    Testing::RecordingExceptionSink sink;
    EXPECT_EQ(item->GetDescriptionText(), "");
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("LocalizeSystem"), std::string::npos);
}

TEST_F(GameDataTest, ScreenAndWindowRecordsGiveTheirStatesAndSettingsKeepTheirDefaults) {
    auto screen = Testing::MakeRecord<BrimwaldScreenData>(R"({"useFade":true,"_screenState":1})");
    EXPECT_EQ(screen->GetScreenState(), 1);
    EXPECT_TRUE(screen->useFade);
    EXPECT_EQ(Testing::MakeRecord<BrimwaldWindowData>()->GetWindowState(), 0);
    // Only the version is given, so the two effect times checked below are the record's own
    // defaults.
    auto setting = Testing::MakeRecord<BrimwaldGameSettingData>(R"({"gameVersion":3})");
    EXPECT_EQ(setting->gameVersion, 3);
    EXPECT_EQ(setting->uiFxFadeOutDelay, 1.0f);
    EXPECT_EQ(setting->uiFxScreenFxDuration, 0.75f);
}

}  // namespace
