#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Find.h"
#include "Engine/Device/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"
#include "Scripts/EscapeGame/Stage.h"
#include "Scripts/EscapeGame/UI/Dialog/ItemDetailDialog.h"
#include "Scripts/EscapeGame/UI/Presenter/InventoryPresenter.h"
#include "Player/SceneQueries.h"
#include "tests/Scripts/EscapeGame/UI/GameDialogFixture.h"
#include "tests/Scripts/EscapeGame/UI/Presenter/InventorySlots.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Id = Constants::DialogType;

Engine::JsonValue ReadJson(const std::string& path) {
    std::ifstream in(ORVANTA_SOURCE_DIR "/Assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return Engine::Json::Parse(text.str());
}

std::string RecordFields(const std::string& path) {
    return ReadJson("Resources/" + path + ".json").at("fields").dump();
}

Engine::Vector3 VectorOf(const Engine::JsonValue& v) {
    return {v.value("x", 0.0f), v.value("y", 0.0f), v.value("z", 0.0f)};
}

// The pose of each cut's virtual camera in the game scene, by cut value.
struct Pose {
    Engine::Vector3 position, angles;
    float fieldOfView = 60.0f;
};
std::map<int32_t, Pose> CutPoses() {
    std::map<int32_t, Pose> poses;
    const auto scene = ReadJson("Scenes/game.json");
    for (const auto& object : scene.at("objects")) {
        Pose pose{VectorOf(object.value("position", Engine::JsonValue::object())),
                  VectorOf(object.value("rotation", Engine::JsonValue::object()))};
        std::optional<int32_t> cut;
        for (const auto& component : object.at("components")) {
            const auto fields = component.value("fields", Engine::JsonValue::object());
            if (component.at("type") == "OrvantaGames.Brimwald.CameraCut") cut = fields.value("_cameraCutType", 0);
            if (component.at("type") == "Engine.VirtualCamera") pose.fieldOfView = fields.value("_fieldOfView", 60.0f);
        }
        if (cut) poses[*cut] = pose;
    }
    return poses;
}

// The sample's stage "stage_1" in a game in play: its cut graph, its dial puzzle record, its
// items, the project's dialogs and an inventory bar of five slots, the stage loaded and set
// up as the stage manager does, on a phone's screen. Each tap first looks through the main
// camera, placed where the game scene puts the current cut's virtual camera, and needs the
// ray through the object's centre to hit that object's collider first; then it goes to the
// game system as the camera manager sends it.
class SampleWorldTest : public Testing::GameDialogFixture {
protected:
    Scene FirstScene() const override {
        Scene scene;
        scene.cuts = {Cut::DungeonStart, Cut::Well, Cut::WellUp, Cut::WoodBoxFirstUp, Cut::TreasureUp};
        scene.cutGraph = RecordFields("dat_camera_cut_setting");
        scene.objectMysteries = {RecordFields("MysteryData/dat_object_mystery_color_ghost")};
        scene.items.clear();
        for (auto item : {Item::Sickle, Item::TreasureKey, Item::Chain, Item::Bucket, Item::ChainBucket}) {
            scene.items[item] = Constants::ItemConsumeType::Count;
        }
        return scene;
    }

    void StartSample() {
        Engine::Screen::SetResolution(1080, 1920, true);
        poses = CutPoses();
        ASSERT_EQ(poses.size(), 5u);
        MakeBar();
        rule = std::make_shared<BrimwaldGameRule>(itemRecords, std::make_shared<PossessedInventoryModel>());
        bar->Setup(rule->PossessedInventoryModel());
        Engine::SceneManager::LoadSceneAsync("stage_1", Engine::LoadSceneMode::Additive);
        Step();
        auto stages = Engine::FindObjectsOfType<Stage>();
        ASSERT_EQ(stages.size(), 1u);
        stage = stages.front();
        system->SetupGame(1, 1, rule);
        setup = system->SetupGameAsync({});
        Step();
        ASSERT_TRUE(setup.IsCompletedSuccessfully());
        stage->Setup();
        Step();
    }

    void MakeBar() {
        auto object = data->Object("Inventory");
        object->AddComponent<Engine::UI::RectTransform>();
        bar = data->Add<InventoryPresenter>(object);
        auto made = Testing::MakeInventorySlots(*data, 5);
        slotButtons = made.buttons;
        const Engine::JsonValue& slotRefs = made.refs;
        auto gridObject = data->Object("Grid");
        auto gridRect = data->Add<Engine::UI::RectTransform>(gridObject);
        gridRect->SetSizeDelta({700, 100});
        auto grid = data->Add<Engine::UI::GridLayoutGroup>(gridObject);
        data->Set(bar, {{"_inventoryItems", slotRefs},
                        {"_leftButton", Testing::DesignerData::Ref(*data->Add<OrvantaGames::Core::OrvantaButton>(data->Object("Left")))},
                        {"_rightButton", Testing::DesignerData::Ref(*data->Add<OrvantaGames::Core::OrvantaButton>(data->Object("Right")))},
                        {"_gridLayoutGroup", Testing::DesignerData::Ref(*grid)},
                        {"_gridTransform", Testing::DesignerData::Ref(*gridRect)},
                        {"_showAnimation", Testing::DesignerData::Ref(*MakeTween(0.25f))}});
    }

    // The stage object of that name, active or not.
    Engine::Ref<Engine::GameObject> Find(const std::string& name) const {
        auto found = stage->transform()->Find("Objects/" + name);
        if (!found) found = stage->transform()->Find(name);
        return found ? found->gameObject() : Engine::Ref<Engine::GameObject>();
    }
    bool Visible(const std::string& name) const {
        auto object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    // The ray through the object's centre, from the current cut's view, hits it first.
    void ExpectReachable(const Engine::GameObject& object) {
        auto pose = poses.find(static_cast<int32_t>(CurrentCut()));
        ASSERT_NE(pose, poses.end()) << "no view of the current cut in the game scene";
        camera->transform()->SetPosition(pose->second.position);
        camera->transform()->SetEulerAngles(pose->second.angles);
        camera->SetFieldOfView(pose->second.fieldOfView);
        std::string why;
        EXPECT_TRUE(OrvantaGames::Brimwald::Player::WorldTapPoint(object, why)) << object.Name() << ": " << why;
    }
    // Taps an interactive object as the camera manager does; it must be shown and reachable.
    void Tap(const std::string& name) {
        SCOPED_TRACE(name);
        auto object = Find(name);
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->ActiveInHierarchy()) << name << " is hidden";
        ExpectReachable(*object);
        system->OnTapInteractiveObject(object->GetComponent<InteractiveObject>());
        Step(20);
    }
    void TapDial(int dial, int times) {
        auto object = stage->transform()->Find("Decor/WellYard/D" + std::to_string(dial));
        ASSERT_TRUE(object);
        ExpectReachable(*object->gameObject());
        for (int i = 0; i < times; ++i) {
            system->OnTapObjectController(object->gameObject()->GetComponent<ObjectController>());
            Step(4);
        }
    }
    void Move(Cut cut, Constants::ChangeCameraCutType how) {
        ASSERT_TRUE(system->ChangeCamera(cut, how)) << static_cast<int>(cut);
        Step(4);
        ASSERT_EQ(CurrentCut(), cut);
    }
    Engine::Ref<ItemDetailDialog> Detail() const { return Registered<ItemDetailDialog>(Id::ItemDetail); }
    bool DetailOpen() const { return manager->IsOpen() && manager->IsDialogOpen(*Detail()); }
    Item DetailShows() const {
        auto model = Detail()->TargetModel();
        return model ? model->InventoryStockType() : Item::None;
    }
    void CloseDetail() {
        Click(Id::ItemDetail, "Close");
        Step(10);
        ASSERT_FALSE(manager->IsOpen());
    }
    // Taps a slot until its item is selected (with the detail closed).
    void Select(int slot) {
        slotButtons[static_cast<std::size_t>(slot)]->SimulateClick();
        Step(2);
    }

    std::shared_ptr<BrimwaldGameRule> rule;
    Engine::Ref<InventoryPresenter> bar;
    std::vector<Engine::Ref<OrvantaGames::Core::OrvantaButton>> slotButtons;
    Engine::Ref<Stage> stage;
    std::map<int32_t, Pose> poses;
};

// The expected run of the sample on its stage: the dials, the candle puzzle in its dialog,
// the sickle on the box, the key on the chest, the chain onto the bucket, and the exit.
TEST_F(SampleWorldTest, TheMainRoadRunsFromTheDialsToTheExit) {
    StartSample();
    RecordSolved();
    ASSERT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_TRUE(Visible("ToBox"));
    EXPECT_TRUE(Visible("ToTreasure"));
    EXPECT_FALSE(Visible("Exit"));  // until the chain bucket is made
    EXPECT_FALSE(Visible("ToWellUp"));

    // Well: the dials to [1, 2, 0].
    Move(Cut::Well, Constants::ChangeCameraCutType::Normal);
    EXPECT_TRUE(Visible("GhostDials"));
    EXPECT_TRUE(Visible("CandlePanel"));
    EXPECT_FALSE(Visible("ToBox"));
    TapDial(1, 1);
    TapDial(2, 2);
    Step(20);
    ASSERT_TRUE(system->IsSolvedMystery(Mystery::ColorGhost));
    EXPECT_FALSE(Visible("GhostDials"));
    EXPECT_TRUE(Visible("Decor/WellYard/D2/HatBlue"));

    // The candle panel's puzzle: [2, 0, 1] lights the candles.
    Tap("CandlePanel");
    ASSERT_TRUE(manager->IsOpen());
    for (int i = 0; i < 2; ++i) Click(Id::MysteryDetail, "ColorCandle/Picker0/Up");
    Click(Id::MysteryDetail, "ColorCandle/Picker2/Up");
    Click(Id::MysteryDetail, "ColorCandle/Decide");
    RunUntil([&] { return !manager->IsOpen(); });
    Step(20);
    ASSERT_TRUE(system->IsSolvedMystery(Mystery::ColorCandle));
    EXPECT_TRUE(Visible("Decor/WellYard/Candles/Flame1"));
    EXPECT_FALSE(Visible("Decor/WellYard/Candles/Wick1"));

    // WellUp: the sickle; its detail opens by itself.
    Tap("ToWellUp");
    ASSERT_EQ(CurrentCut(), Cut::WellUp);
    Tap("SickleSpot");
    ASSERT_TRUE(system->HasItem(Item::Sickle));
    ASSERT_TRUE(DetailOpen());
    EXPECT_EQ(DetailShows(), Item::Sickle);
    CloseDetail();
    EXPECT_FALSE(Visible("Decor/WellYard/Sickle"));

    // Back to the start, forward to the box; the sickle breaks it and the key shows.
    system->BackCamera();
    Step(4);
    ASSERT_EQ(CurrentCut(), Cut::Well);
    Move(Cut::DungeonStart, Constants::ChangeCameraCutType::Normal);
    Tap("ToBox");
    ASSERT_EQ(CurrentCut(), Cut::WoodBoxFirstUp);
    EXPECT_FALSE(Visible("KeySpot"));
    Select(0);
    ASSERT_TRUE(system->SelectedItem().Value());
    Tap("WoodBox");
    Step(20);
    ASSERT_TRUE(system->IsSolvedMystery(Mystery::CrashBox));
    EXPECT_FALSE(system->HasItem(Item::Sickle));
    EXPECT_TRUE(Visible("Decor/WoodBoxCorner/BoxBroken"));
    EXPECT_FALSE(Visible("Decor/WoodBoxCorner/BoxIntact"));
    Tap("KeySpot");
    ASSERT_TRUE(system->HasItem(Item::TreasureKey));
    CloseDetail();

    // The chest: the key on its lid opens it; the chain, then the bucket.
    system->BackCamera();
    Step(4);
    Tap("ToTreasure");
    ASSERT_EQ(CurrentCut(), Cut::TreasureUp);
    EXPECT_FALSE(Visible("ChainSpot"));
    Select(0);
    Tap("Treasure");
    RunUntil([&] { return system->CurrentGameStatus().Value() == Status::Playing; });
    ASSERT_TRUE(system->IsSolvedMystery(Mystery::OpenTreasure));
    Tap("ChainSpot");
    ASSERT_TRUE(system->HasItem(Item::Chain));
    CloseDetail();
    Tap("BucketSpot");
    ASSERT_TRUE(system->HasItem(Item::Bucket));
    ASSERT_TRUE(DetailOpen());
    EXPECT_EQ(DetailShows(), Item::Bucket);

    // The chain onto the bucket in the bucket's detail.
    Select(0);
    Click(Id::ItemDetail, "Affect");
    Step(10);
    ASSERT_TRUE(system->IsSolvedMystery(Mystery::MakeChainBucket));
    EXPECT_EQ(DetailShows(), Item::ChainBucket);
    CloseDetail();

    // The exit shows at the start.
    system->BackCamera();
    Step(4);
    ASSERT_EQ(CurrentCut(), Cut::DungeonStart);
    EXPECT_TRUE(Visible("Exit"));
    ExpectReachable(*Find("Exit"));
    std::vector<Mystery> order;
    for (const auto& info : solved) order.push_back(info.MysteryType);
    EXPECT_EQ(order, (std::vector<Mystery>{Mystery::ColorGhost, Mystery::ColorCandle, Mystery::CrashBox,
                                           Mystery::OpenTreasure, Mystery::MakeChainBucket}));
}

}  // namespace
