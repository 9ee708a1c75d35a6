/*
 * Runs the game screen inside the whole window, from the title's buttons to play and on to hiding
 * or closing. SetUp gives every test its own copy of the content with bare stages in it, and Play
 * takes the window through the title until the game screen has finished opening. Saved items, or a
 * change to the cameras, have to be in place before Play, because the opening reads them. The
 * tests then look at the stage loads noted by a counter component, the state of the game system
 * and the slots of the bar.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/TutorialManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "tests/Scripts/EscapeGame/UI/GameWindowFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace Testing {
// Sits on the root of the test stages and records each load of its scene.
class StageLoadCounter final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Testing.StageLoadCounter")
public:
    // The label comes from the scene's own data, so each stage can say which one it is. It has to
    // be filled in before Awake, which records it.
    static void DescribeFields(Engine::FieldTable<StageLoadCounter>& t) { t.Field("_label", &StageLoadCounter::_label); }
    void Awake() override { loads.push_back(_label); }
    // Static because the list has to outlast the stage objects, which go when their scene is
    // replaced. It is shared by all tests for the same reason, and SetUp empties it.
    static inline std::vector<std::string> loads;

private:
    std::string _label;
};
}  // namespace Testing

ENGINE_REGISTER_TYPE(Testing::StageLoadCounter)

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames::Brimwald;
using Strings = std::vector<std::string>;

// The game window over the project's content with two bare stages ("stage_0" for the
// title, "stage_1" for the game) and a stage manager that places both.
class GameScreenTest : public Testing::GameWindowFixture {
protected:
    // The content copy is complete before the base set-up starts on it, while the stage manager is
    // added afterwards, as it needs the data object.
    void SetUp() override {
        // Together with the process id, the count gives each test a folder of its own, even within
        // one run.
        static int counter = 0;
        contentFolder = fs::temp_directory_path() /
                  ("orvanta-game-screen-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(contentFolder);
        fs::copy(ORVANTA_SOURCE_DIR "/Assets", contentFolder, fs::copy_options::recursive);
        // The copied project may already have stages under these names, so they are overwritten.
        for (const char* stage : {"stage_0.json", "stage_1.json"}) {
            fs::copy_file(fs::path(ORVANTA_SOURCE_DIR "/tests/Scripts/EscapeGame/UI/Window/Content/Scenes") / stage,
                          contentFolder / "Scenes" / stage, fs::copy_options::overwrite_existing);
        }
        Testing::StageLoadCounter::loads.clear();
        GameWindowFixture::SetUp();
        // Created inactive and switched on below, once its stage list is filled in, so that it
        // does not wake up with an empty list.
        stages = data->Add<InteractiveObjectManager>(data->Object("InteractiveObjectManager", false));
        data->Set(stages, {{"_stagePositionInfos", Engine::Json::Parse(R"([{"_stageType": 0}, {"_stageType": 1}])")}});
        stages->gameObject()->SetActive(true);
        Save().SetIntValue(OrvantaGames::Core::TutorialManager::TutorialProgressKey, 1);
    }
    void TearDown() override { fs::remove_all(contentFolder); }

    // Opens the title and starts a new game or continues, to the end of the game screen's opening.
    void Play(const char* button) {
        OpenTitle();
        FinishTitleAnimation();
        Press(ScreenPart(ScreenState::Title, std::string("Buttons/") + button));
        // Both conditions are needed: the game screen can be the current one while its opening
        // still blocks input.
        RunUntil([&] { return Current() == static_cast<int32_t>(ScreenState::Game) && !Blocked(); });
        ASSERT_EQ(Current(), static_cast<int32_t>(ScreenState::Game));
    }
    // The item types in the bar's slots, "-" for an empty one.
    Strings Bar() const {
        Strings out;
        for (int i = 0; i < 5; ++i) {
            auto slot = ScreenPart(ScreenState::Game, "Inventory/Grid/Slot" + std::to_string(i))->GetComponent<InventoryItem>();
            const auto& model = slot->TargetModel();
            out.push_back(model ? Engine::EnumToString(model->InventoryStockType()) : "-");
        }
        return out;
    }
    static OrvantaGames::Core::InventorySystem& Inventory() { return *OrvantaGames::Core::InventorySystem::Instance(); }

    Engine::Ref<InteractiveObjectManager> stages;
};

// The title loads "stage_0" and the game "stage_1", which is loaded a second time at the end of
// the opening.
TEST_F(GameScreenTest, ANewGameStartsPlayingWithAnEmptyBarAndLoadsItsStageOnceMore) {
    Inventory().SaveProduct(static_cast<int32_t>(Item::Chain), 1);  // wiped by the new game
    Play("Start");
    EXPECT_EQ(Testing::StageLoadCounter::loads, (Strings{"stage_0", "stage_1", "stage_1"}));
    ASSERT_TRUE(stages->CurrentStage());
    EXPECT_EQ(stages->CurrentStage()->StageType(), Constants::StageType::Area2);
    EXPECT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    EXPECT_TRUE(system->IsGameRunning());
    ASSERT_TRUE(system->BrimwaldGameRule());
    EXPECT_EQ(system->BrimwaldGameRule()->ItemDataList().size(), itemRecords.size());
    EXPECT_TRUE(system->BrimwaldGameRule()->PossessedInventoryModel()->GetItemCount() == 0);
    EXPECT_EQ(Bar(), (Strings{"-", "-", "-", "-", "-"}));
}

TEST_F(GameScreenTest, ContinuingShowsTheSavedItemsWithACountInTheirOrderAndReportsOneWithoutARecord) {
    // The save data is marked as present first, so that the title has a game to continue.
    OrvantaGames::Core::UserSystem::Instance()->SetSaveData();
    Inventory().SaveProduct(static_cast<int32_t>(Item::Chain), 1);
    // A count of 0 means the item is not held: it gets no slot and, unlike Sickle, no report.
    // Candy's count of 2 still fills a single slot.
    Inventory().SaveProduct(static_cast<int32_t>(Item::Bucket), 0);
    Inventory().SaveProduct(static_cast<int32_t>(Item::Sickle), 1);  // no item record in this world
    Inventory().SaveProduct(static_cast<int32_t>(Item::Candy), 2);
    Testing::RecordingExceptionSink sink;
    Play("Continue");
    EXPECT_EQ(Bar(), (Strings{"Chain", "Candy", "-", "-", "-"}));
    EXPECT_TRUE(system->HasItem(Item::Chain));
    EXPECT_FALSE(system->HasItem(Item::Bucket));
    EXPECT_FALSE(system->HasItem(Item::Sickle));
    // Exactly one report: the item without a record is skipped and those saved after it are still
    // restored.
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("saved item 17"), std::string::npos) << sink.Messages()[0];
}

TEST_F(GameScreenTest, WithoutACurrentCutTheOpeningEndsWithoutTheSecondStageLoad) {
    // The cut a new game starts on is missing from the camera: the set-up's move is refused.
    Testing::RecordingExceptionSink sink;
    // Has to be emptied before Play, as the move to the first cut is made while the game screen
    // opens.
    Testing::DesignerFields::SetRefs(*cameras, "_cameraCutList", {});
    Play("Start");
    EXPECT_FALSE(cameras->CurrentCamera().Value());
    // "stage_1" appears once here, against twice in an ordinary new game, and the status still
    // reaches Playing.
    EXPECT_EQ(Testing::StageLoadCounter::loads, (Strings{"stage_0", "stage_1"}));
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("no cut DungeonStart"), std::string::npos) << sink.Messages()[0];
}

TEST_F(GameScreenTest, HidingAndClosingTheScreenBothEndTheGameAndEachOpeningMakesANewRule) {
    Play("Start");
    auto screen = Screen(ScreenState::Game);
    // Kept for comparison with the rule that the second opening makes.
    auto firstRule = system->BrimwaldGameRule();
    auto hide = screen->HideAsync({});
    RunUntil([&] { return hide.IsCompleted(); });
    ASSERT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(system->IsGameRunning());
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::None);

    // The same screen object is opened again without going through the title, so hiding must have
    // left it fit for reuse.
    auto again = screen->OpenAsync({}, nullptr);
    RunUntil([&] { return again.IsCompleted(); });
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(system->IsGameRunning());
    EXPECT_NE(system->BrimwaldGameRule(), firstRule);

    // This time the game is running and the screen is not hidden first, so closing the window has
    // to end the game by itself.
    auto close = window->CloseAsync({});
    RunUntil([&] { return close.IsCompleted(); });
    ASSERT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_FALSE(system->IsGameRunning());
}

}  // namespace
