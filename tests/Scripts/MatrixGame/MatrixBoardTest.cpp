/*
 * Tests the matrix board from the tile buttons up to the game rule, on objects built in code. Make
 * assembles a canvas, a grid, a pool of tiles, a presenter and a recording game system; the
 * presenter's Setup then sizes the grid and binds the tiles, after which pointer events on a tile
 * arrive in the recorder as text. Tile tests read images and tween animators directly and count
 * frames to check timing. The remaining tests need no board: they cover how a rule holds and drops
 * its game record, which rules a game system accepts, and the limits of a setting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/MatrixGame/MatrixGameSystem.h"
#include "Scripts/MatrixGame/SquareMatrixPresenter.h"
#include "Scripts/MatrixGame/TileButton.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/Scripts/GameTestSupport.h"

namespace {

using namespace OrvantaGames::Core;
using Testing::DesignerFields;

// A matrix game system that writes down the taps it gets, as "begin 1,2".
class RecordingMatrixSystem final : public MatrixGameSystem {
    ENGINE_TYPE_NAME("Testing.RecordingMatrixSystem")

public:
    bool OnTapBeginButton(int32_t x, int32_t y) override { return Log("begin", x, y); }
    bool OnTapEnterButton(int32_t x, int32_t y) override { return Log("enter", x, y); }
    bool OnTapEndButton(int32_t x, int32_t y) override { return Log("end", x, y); }
    std::vector<std::string> taps;

private:
    // Notes the tap first and then asks the base class. All three events go to the base
    // OnTapBeginButton, so the returned value is that method's answer whichever event was logged.
    // OnTapEnterButton(1, 1), for instance, adds "enter 1,1".
    bool Log(const char* what, int32_t x, int32_t y) {
        taps.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
        return MatrixGameSystem::OnTapBeginButton(x, y);
    }
};

// Another rule: not one of the kit's.
class OtherRule final : public GameRuleBase {
public:
    // Nothing to release: the type exists to be a rule that is not a MatrixGameRule.
    void Dispose() override {}
};

// Start board and answer hold the same four values in opposite order, so a test can tell which one
// it reads: cell (0, 0) is 1 at the start and 4 in the answer. The cells of a board all differ,
// which also exposes swapped coordinates: (0, 1) is 3, but (1, 0) is 2.
Engine::Ref<SquareMatrixGameInfo> Record() {
    return Testing::MakeRecord<SquareMatrixGameInfo>(R"({"matrixWidth": 2, "matrixHeight": 2, "difficulty": 3, "tileCount": 4,
        "matrix": {"InitialValue": 0, "_matrix": [{"_list": [1, 2]}, {"_list": [3, 4]}]},
        "answerMatrix": {"InitialValue": 0, "_matrix": [{"_list": [4, 3]}, {"_list": [2, 1]}]}})");
}

class MatrixBoardTest : public ::testing::Test {
protected:
    // A 1080 x 1920 canvas rect holding the grid (centred anchors) and a pool of tiles, each
    // with a button, a foreground, an override and a background image, a debug label and a
    // hide animation; a device service; the recording game system.
    void Make(int poolSize, bool tablet = false) {
        // The tablet flag changes the screen resolution and nothing else: 3:4 instead of 9:16. The
        // canvas below keeps its size in both cases.
        Engine::Screen::SetResolution(tablet ? 1536 : 1080, tablet ? 2048 : 1920, true);
        Engine::GameObject::Create("device")->AddComponent<DeviceSystem>();
        system = Engine::GameObject::Create("system")->AddComponent<RecordingMatrixSystem>();
        auto canvas = Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::RectTransform>();
        canvas->SetSizeDelta({1080, 1920});
        auto gridObject = Engine::GameObject::Create("grid");
        auto gridRect = gridObject->AddComponent<Engine::UI::RectTransform>();
        gridRect->SetParent(canvas, false);
        grid = gridObject->AddComponent<Engine::UI::GridLayoutGroup>();
        // The pool order is the order in which cells are handed out, and MakeTile appends to tiles
        // in the same order, so tiles[i] is pool entry i.
        std::vector<Engine::Object*> pool;
        for (int i = 0; i < poolSize; ++i) pool.push_back(MakeTile(gridObject, i).Get());
        auto holder = Engine::GameObject::Create("presenter");
        // The object stays inactive until the grid and the pool are assigned, so the presenter
        // does not become active with empty fields.
        holder->SetActive(false);
        presenter = holder->AddComponent<SquareMatrixPresenter>();
        DesignerFields::SetRef(*presenter, "_gridLayoutGroup", *grid);
        DesignerFields::SetRefs(*presenter, "_tileButtons", pool);
        holder->SetActive(true);
    }
    // Builds one tile with its children and wires them into its fields. The child names matter,
    // because tests look the images and effects up by name under the tile's transform.
    Engine::Ref<TileButton> MakeTile(const Engine::Ref<Engine::GameObject>& parent, int i) {
        auto object = Engine::GameObject::Create("tile" + std::to_string(i));
        object->AddComponent<Engine::UI::RectTransform>()->SetParent(parent->transform(), false);
        object->SetActive(false);
        auto button = object->AddComponent<Engine::UI::Button>();
        auto image = Child(object, "image")->AddComponent<Engine::UI::Image>();
        auto overrideImage = Child(object, "override")->AddComponent<Engine::UI::Image>();
        auto background = Child(object, "background")->AddComponent<Engine::UI::Image>();
        // The label is the one child not assigned to a field; the tile is expected to come up with
        // its DebugText by itself.
        Child(object, "label")->AddComponent<Engine::UI::Text>();
        auto hide = Animator(object, "hide");
        auto tile = object->AddComponent<TileButton>();
        DesignerFields::SetRef(*tile, "_button", *button);
        DesignerFields::SetRef(*tile, "_image", *image);
        DesignerFields::SetRef(*tile, "_overrideImage", *overrideImage);
        DesignerFields::SetRef(*tile, "_backgroundImage", *background);
        DesignerFields::SetRef(*tile, "_hideAnimator", *hide);
        // Each string serves twice, as the field name and as the name of the child object, which
        // is why tests can search for "_clearedEffect".
        for (const char* effect : {"_confirmEffect", "_reservedTileEffect", "_reservedFootStampEffect", "_clearedEffect", "_smokeEffect"}) {
            DesignerFields::SetRef(*tile, effect, *Animator(object, effect));
        }
        object->SetActive(true);
        tiles.push_back(tile);
        return tile;
    }
    static Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent, const std::string& name) {
        auto child = Engine::GameObject::Create(name);
        child->AddComponent<Engine::UI::RectTransform>()->SetParent(parent->transform(), false);
        return child;
    }
    // A one-second timeline on an object of its own (a probe of its state: CurrentTime).
    static Engine::Ref<Tween::TweenAnimator> Animator(const Engine::Ref<Engine::GameObject>& parent, const std::string& name) {
        auto animator = Child(parent, name)->AddComponent<Tween::TweenAnimator>();
        // One second is 60 host frames, the figure behind the frame counts in the effect test.
        animator->SetDuration(1.0f);
        return animator;
    }
    // Calls the handler directly, so neither the tile's position nor its active state filters the
    // event.
    static void Down(const Engine::Ref<TileButton>& tile) { tile->OnPointerDown(Engine::UI::PointerEventData{}); }

    Engine::Host host;
    Engine::Ref<RecordingMatrixSystem> system;
    Engine::Ref<Engine::UI::GridLayoutGroup> grid;
    Engine::Ref<SquareMatrixPresenter> presenter;
    std::vector<Engine::Ref<TileButton>> tiles;
};

TEST_F(MatrixBoardTest, TheBoardIsSizedForAPhoneOrATablet) {
    struct Case {
        bool tablet;
        int32_t count;
        float rect, cell;
    };
    // In each row the cell is the rect divided by the count, less 20, which is twice the spacing.
    // For five on a phone: 588 / 5 = 117.6, less 20 gives 97.6. Six tiles appear for both devices,
    // so the rows also show that the rect depends on the device and not on the count alone.
    for (const Case& c : {Case{false, 5, 588.0f, 97.6f}, Case{true, 6, 750.0f, 105.0f}, Case{false, 6, 790.0f, 111.666664f},
                          Case{true, 4, 600.0f, 130.0f}}) {
        // 36 tiles fill the largest board of the table, 6 by 6; smaller boards leave some over.
        Make(36, c.tablet);
        presenter->Setup(c.count, c.count);
        auto rect = grid->GetComponent<Engine::UI::RectTransform>()->GetRect();
        EXPECT_FLOAT_EQ(rect.width, c.rect) << c.tablet << " " << c.count;
        EXPECT_FLOAT_EQ(rect.height, c.rect);
        EXPECT_FLOAT_EQ(grid->CellSize().x, c.cell);
        EXPECT_FLOAT_EQ(grid->CellSize().y, c.cell);
        EXPECT_EQ(grid->Spacing(), Engine::Vector2(10, 10));
        EXPECT_TRUE(grid->gameObject()->ActiveSelf());
        EXPECT_EQ(presenter->GameSystem().Get(), system.Get());
        // The next round makes its own presenter and system. The old ones have to go, and the step
        // lets that happen, or the new presenter could pick up the previous system. The tiles list
        // is emptied because MakeTile only appends to it.
        Engine::Destroy(presenter->gameObject());
        Engine::Destroy(system->gameObject());
        host.Step();
        tiles.clear();
    }
}

TEST_F(MatrixBoardTest, TilesBeyondTheBoardAreInactiveAndTheOthersGetTheirCellRowByRow) {
    Make(8);
    // Three columns by two rows use six of the eight tiles. Tile i gets the cell (i % 3, i / 3),
    // so tile 4 is (1, 1) and tile 5 is (2, 1).
    presenter->Setup(3, 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(tiles[i]->gameObject()->ActiveSelf(), i < 6) << i;
    using Cell = std::pair<int32_t, int32_t>;
    EXPECT_EQ(tiles[0]->GetIndex(), Cell(0, 0));
    EXPECT_EQ(tiles[2]->GetIndex(), Cell(2, 0));
    EXPECT_EQ(tiles[4]->GetIndex(), Cell(1, 1));
    EXPECT_EQ(tiles[5]->GetIndex(), Cell(2, 1));
    // Inactive tiles are not bound.
    Down(tiles[7]);
    EXPECT_TRUE(system->taps.empty());
}

TEST_F(MatrixBoardTest, PointerEventsReachTheGameSystemOncePerEventAlsoAfterASecondSetup) {
    Make(4);
    presenter->Setup(2, 2);
    // Repeated on purpose: if the second Setup bound the tiles again without dropping the first
    // binding, each tap below would be logged twice.
    presenter->Setup(2, 2);
    Down(tiles[3]);
    tiles[3]->OnPointerEnter(Engine::UI::PointerEventData{});
    tiles[3]->OnPointerUp(Engine::UI::PointerEventData{});
    EXPECT_EQ(system->taps, (std::vector<std::string>{"begin 1,1", "enter 1,1", "end 1,1"}));
    // Cleanup unbinds the tiles, so the next press leaves the count at three.
    presenter->Cleanup();
    Down(tiles[3]);
    EXPECT_EQ(system->taps.size(), 3u);
}

TEST_F(MatrixBoardTest, ATileResetsToItsPlainImageWithoutRotationAndTakesAnOverrideSprite) {
    Make(1);
    auto tile = tiles[0];
    auto overrideImage = tile->transform()->Find("override")->GetComponent<Engine::UI::Image>();
    auto image = tile->transform()->Find("image")->GetComponent<Engine::UI::Image>();
    EXPECT_TRUE(tile->DebugText());
    auto sprite = Engine::Sprite::Create(Engine::Texture::Create(2, 2), Engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}, 100.0f);
    // Arguments are sprite, position, uniform scale and rotation. The quaternion is a quarter turn
    // about z, as 0.7071068 is both the sine and the cosine of 45 degrees.
    tile->SetOverrideSprite(sprite, {1, 2, 0}, 2.0f, Engine::Quaternion(0, 0, 0.7071068f, 0.7071068f));
    EXPECT_TRUE(overrideImage->Enabled());
    // The override replaces the plain image, so one of the two is enabled at a time; ResetButton
    // swaps them back and clears the position, scale and rotation left on the override.
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(overrideImage->transform()->LocalScale(), Engine::Vector3(2, 2, 2));
    tile->ResetButton();
    EXPECT_FALSE(overrideImage->Enabled());
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(overrideImage->transform()->LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(overrideImage->transform()->LocalScale(), Engine::Vector3(1, 1, 1));
    const auto r = overrideImage->transform()->LocalRotation();
    // Together these two lines check for the identity rotation.
    EXPECT_EQ(r.w, 1.0f);
    EXPECT_EQ(r.x + r.y + r.z, 0.0f);

    // A faint alpha goes in so that the last check can show what switching on does: the colour
    // stays red, but alpha is back at 1. Unlike the override, this switch works on the image's
    // game object and not on its enabled flag.
    image->SetColor(Engine::Color(1, 0, 0, 0.2f));
    tile->SetUseForegroundImage(false);
    EXPECT_FALSE(image->gameObject()->ActiveSelf());
    tile->SetUseForegroundImage(true);
    EXPECT_TRUE(image->gameObject()->ActiveSelf());
    EXPECT_EQ(image->GetColor(), Engine::Color(1, 0, 0, 1));
    tile->SetBackgroundSpriteColor(Engine::Color::Green());
    EXPECT_EQ(tile->transform()->Find("background")->GetComponent<Engine::UI::Image>()->GetColor(), Engine::Color::Green());
}

TEST_F(MatrixBoardTest, ATileEffectIsNotRestartedWhilePlayingAndTheClearedEffectWaitsForItsDelay) {
    Make(1);
    auto tile = tiles[0];
    auto reserved = tile->transform()->Find("_reservedTileEffect")->GetComponent<Tween::TweenAnimator>();
    tile->PlayReservedTileAnimation();
    EXPECT_TRUE(reserved->IsPlaying());
    // Half of the 60-frame timeline. The second call falls here, and after 35 more frames, 65 in
    // all, the first run is over. A restart at frame 30 would have kept it playing until about
    // frame 90.
    host.RunFrames(30);
    tile->PlayReservedTileAnimation();  // still playing: not restarted
    host.RunFrames(35);
    EXPECT_FALSE(reserved->IsPlaying());

    auto cleared = tile->transform()->Find("_clearedEffect")->GetComponent<Tween::TweenAnimator>();
    // Hides the effect's object, so that its becoming active later marks the moment the delay has
    // passed.
    tile->ResetClearedAnimation();
    EXPECT_FALSE(cleared->gameObject()->ActiveSelf());
    auto play = tile->PlayClearedAnimation({}, 0.5f);
    // The delay of 0.5 s is 30 frames: after 20 the effect is still hidden, and after 35 it is
    // visible and running.
    host.RunFrames(20);
    EXPECT_FALSE(cleared->gameObject()->ActiveSelf());
    host.RunFrames(15);
    EXPECT_TRUE(cleared->gameObject()->ActiveSelf());
    EXPECT_TRUE(cleared->IsPlaying());
    // About 55 frames of the timeline remain, well within the cap that keeps a stuck play from
    // looping forever.
    for (int i = 0; i < 100 && !play.IsCompleted(); ++i) host.Step();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    // A token that is already cancelled ends the play as cancelled, even with no delay to wait
    // for.
    EXPECT_TRUE(tile->PlayClearedAnimation(Engine::CancellationToken::Canceled(), 0.0f).IsCanceled());
}

TEST(MatrixGameRule, KeepsACopyOfTheStartBoardAndForgetsItsRecordWhenDisposed) {
    Engine::Host host;
    auto record = Record();
    MatrixGameRule rule(record);
    EXPECT_EQ(rule.Width(), 2);
    EXPECT_EQ(rule.Height(), 2);
    // The record stores the difficulty as the number 3.
    EXPECT_EQ(rule.Difficulty(), Difficulty::VeryHard);
    EXPECT_EQ(rule.AnswerMatrix()(0, 0), 4);
    ASSERT_TRUE(rule.WorkingMatrix);
    EXPECT_EQ((*rule.WorkingMatrix)(1, 1), 4);
    // Changing the working board must leave the start board alone, so the rule cannot share one
    // matrix between them.
    rule.WorkingMatrix->UpdateMatrix(1, 1, 0);
    EXPECT_EQ(rule.DefaultMatrix()(1, 1), 4);
    EXPECT_FALSE(rule.IsCleared);
    rule.Dispose();
    // Disposing drops the record, and the size is read through it, so Width throws from here on
    // instead of returning an old value.
    EXPECT_FALSE(rule.CurrentGameInfo());
    EXPECT_THROW(rule.Width(), Engine::InvalidOperationException);
    EXPECT_THROW(MatrixGameRule(Engine::Ref<SquareMatrixGameInfo>()), Engine::ArgumentNullException);
}

TEST(MatrixGameSystem, TakesOnlyAMatrixRuleAndDisposesItAtCleanup) {
    Engine::Host host;
    auto system = Engine::GameObject::Create("system")->AddComponent<MatrixGameSystem>();
    // A rule of another kind is refused as a whole: the game id 5 is not taken over either, and
    // GameId stays 0.
    system->SetupGame(5, 6, std::make_shared<OtherRule>());
    EXPECT_FALSE(system->MatrixGameRule());
    EXPECT_EQ(system->GameId(), 0);
    // The board size comes from the rule, so asking for it without one throws.
    EXPECT_THROW(system->CurrentWidth(), Engine::InvalidOperationException);
    auto rule = std::make_shared<MatrixGameRule>(Record());
    system->SetupGame(7, 8, rule);
    EXPECT_EQ(system->GameId(), 7);
    EXPECT_EQ(system->MatrixGameRule(), rule);
    EXPECT_EQ(system->CurrentWidth(), 2);
    EXPECT_EQ(system->CurrentHeight(), 2);
    // x is 0 and y is 1, so this is the first value of the second row.
    EXPECT_EQ(system->DefaultMatrix()(0, 1), 3);
    EXPECT_TRUE(system->OnTapBeginButton(0, 0));
    EXPECT_TRUE(system->OnTapEnterButton(0, 0));
    EXPECT_TRUE(system->OnTapEndButton(0, 0));
    EXPECT_EQ(GameSystemBase::GetCurrent<MatrixGameSystem>().Get(), system.Get());
    // The test still holds the shared rule, so it can see that Cleanup disposed it and did not
    // merely let go of it.
    system->Cleanup();
    EXPECT_FALSE(rule->CurrentGameInfo());
}

TEST(SquareMatrixSetting, HasItsLimitsAndDefaults) {
    Engine::Host host;
    auto setting = Testing::MakeRecord<SquareMatrixSetting>();
    // A new setting starts at the lower limit checked below.
    EXPECT_EQ(setting->tileStatusCount, 2);
    EXPECT_TRUE(setting->statusNameList.empty());
    EXPECT_EQ(SquareMatrixSetting::TileStatusCountMin, 2);
    EXPECT_EQ(SquareMatrixSetting::TileStatusCountMax, 30);
    EXPECT_EQ(SquareMatrixSetting::MatrixMinSize, 2);
    EXPECT_EQ(SquareMatrixSetting::MatrixMaxSize, 20);
}

}  // namespace
