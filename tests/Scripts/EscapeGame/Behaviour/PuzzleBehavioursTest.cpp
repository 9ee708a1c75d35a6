/*
 * Plays three kinds of puzzle through the game system's tap entry point: a swap of pieces, a dial
 * judged on each step and a sequence judged when complete. The fixture launches a scene that holds
 * the three answers, starts the game and moves to the cut where the pieces stand. Each test then
 * makes pieces, hands them to a puzzle by reference, runs its Setup and taps. Results are read
 * from the pieces' current indices, the lifted or tapped state, and whether the mystery is solved
 * and the puzzle hidden. A solved mystery both ends play and decides what a later Setup shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/EscapeGame/Behaviour/InteractiveChangeControlBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveObjectControlBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveObjectTapBehaviour.h"
#include "Scripts/EscapeGame/ObjectControl/ActiveController.h"
#include "tests/Scripts/GamePlayFixture.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Engine::Ref;
using Testing::DesignerData;

// PollBone (32): swap of three pieces, answer 2, 0, 1; PumpkinDirection (1024): dial of two,
// answer 1, 2; HatColor (4096): sequence, answer 1, 2, 0; all played in BatMirror.
class PuzzleBehavioursTest : public Testing::GamePlayFixture {
protected:
    // Replaces the base SetUp without calling it, because the answers must be in the scene before
    // Launch. The camera moves last, to the cut that the pieces name in their fields.
    void SetUp() override {
        Scene scene;
        scene.objectMysteries = {R"({"_mysteryType":32,"_answerIndexList":[2,0,1]})",
                                 R"({"_mysteryType":1024,"_answerIndexList":[1,2]})",
                                 R"({"_mysteryType":4096,"_answerIndexList":[1,2,0]})"};
        Launch(scene);
        StartGame();
        cameras->ChangeCamera(Cut::BatMirror);
    }
    static bool Shown(const Ref<Engine::Component>& c) { return c->gameObject()->ActiveSelf(); }
    // Makes count pieces that share the given fields. Each object starts inactive and is switched
    // on only after its fields are set, so no piece becomes active with unset values. The fields
    // are copied per piece, because each kind adds values of its own, such as a separate tween.
    template <class T>
    std::vector<Ref<T>> Pieces(int count, Engine::JsonValue fields = Engine::JsonValue::object()) {
        std::vector<Ref<T>> pieces;
        for (int i = 0; i < count; ++i) {
            auto object = data->Object("piece", false);
            auto piece = data->Add<T>(object);
            Engine::JsonValue f = fields;
            f["_cameraCut"] = static_cast<int>(Cut::BatMirror);
            if constexpr (std::is_same_v<T, ChangeObjectController>) {
                // Arrange indices start at 10 so that they can't be mistaken for the current
                // indices 0 to 2: a lifted value of 11 can only mean the second piece.
                f["_arrangeIndex"] = 10 + i;
                f["_liftAnimator"] = DesignerData::Ref(*MakeTween(0.1f));
            }
            if constexpr (std::is_same_v<T, TapObjectController>) f["_tapAnimation"] = DesignerData::Ref(*MakeTween(0.1f));
            data->Set(piece, f);
            object->SetActive(true);
            pieces.push_back(piece);
        }
        return pieces;
    }
    template <class T>
    static std::vector<int32_t> Indices(const std::vector<Ref<T>>& pieces) {
        std::vector<int32_t> indices;
        for (const auto& p : pieces) indices.push_back(p->CurrentIndex().Value());
        return indices;
    }
    // Taps a piece and lets its reactions run out.
    template <class T>
    void Tap(const Ref<T>& piece) {
        system->OnTapObjectController(Ref<ObjectController>(piece));
        // Reactions block input while they run, so the end of the block marks the end of the tap.
        // The wait is capped at 100 frames.
        services.HostRef().RunUntil([&] { return !Blocked(); }, 100);
    }
    // Makes a swap puzzle that starts at 0, 1, 2 and runs its Setup. Extra fields, such as a
    // premise, may be passed in, but the four set here overwrite any of the same name.
    Ref<InteractiveChangeControlBehaviour> Swap(const std::vector<Ref<ChangeObjectController>>& pieces,
                                                Engine::JsonValue fields = Engine::JsonValue::object()) {
        fields["_mysteryType"] = 32;
        fields["_objectControllers"] = DesignerData::Refs(pieces);
        fields["_cameraCutType"] = static_cast<int>(Cut::BatMirror);
        fields["_defaultIndexList"] = {0, 1, 2};
        auto swap = Make<InteractiveChangeControlBehaviour>(fields);
        swap->Setup();
        return swap;
    }
};

TEST_F(PuzzleBehavioursTest, SwapLiftsLowersAndExchangesWithoutOverwritingBeforeReading) {
    auto pieces = Pieces<ChangeObjectController>(3);
    auto swap = Swap(pieces);
    EXPECT_EQ(Indices(pieces), (std::vector<int32_t>{0, 1, 2}));
    Tap(pieces[0]);
    EXPECT_EQ(swap->LiftedArrangeIndex(), 10);
    // A second tap on the lifted piece puts it down again and exchanges nothing.
    Tap(pieces[0]);
    EXPECT_EQ(swap->LiftedArrangeIndex(), -1);
    Tap(pieces[0]);
    // With one piece lifted, a tap on another exchanges their indices: 0, 1, 2 becomes 2, 1, 0.
    // Writing the first before reading its old value would leave 2, 1, 2.
    Tap(pieces[2]);
    EXPECT_EQ(swap->LiftedArrangeIndex(), -1);
    EXPECT_EQ(Indices(pieces), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::PollBone));
    // Exchanges the last two pieces, whose indices are 1 and 0 by now.
    Tap(pieces[1]);
    Tap(pieces[2]);  // 2, 0, 1: the answer
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::PollBone));
    EXPECT_FALSE(Shown(swap));
    Tap(pieces[0]);  // out of play
    EXPECT_EQ(swap->LiftedArrangeIndex(), -1);
}

TEST_F(PuzzleBehavioursTest, LeavingTheCutLowersALiftedPieceAtOnce) {
    auto pieces = Pieces<ChangeObjectController>(3);
    auto swap = Swap(pieces);
    cameras->ChangeCamera(Cut::DungeonStart);
    cameras->ChangeCamera(Cut::BatMirror);  // nothing lifted: nothing changes
    Tap(pieces[1]);
    EXPECT_EQ(swap->LiftedArrangeIndex(), 11);
    cameras->ChangeCamera(Cut::DungeonStart);
    // No frame was stepped since the cut changed, so the piece is lowered without waiting for its
    // 0.1 s tween.
    EXPECT_EQ(swap->LiftedArrangeIndex(), -1);
}

TEST_F(PuzzleBehavioursTest, SolvedPuzzlesShowTheirAnswerAtSetUp) {
    system->SaveSolveMystery(Mystery::PollBone);  // solved in an earlier visit
    system->SaveSolveMystery(Mystery::PumpkinDirection);
    // Swap passes the default order 0, 1, 2, but for a solved mystery Setup shows the answer
    // instead.
    auto swapPieces = Pieces<ChangeObjectController>(3);
    auto swap = Swap(swapPieces);
    EXPECT_EQ(Indices(swapPieces), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_FALSE(Shown(swap));
    auto targets = std::vector<Ref<Engine::GameObject>>{data->Object("a"), data->Object("b"), data->Object("c")};
    auto dialPieces = Pieces<ActiveController>(2, {{"_activeTargets", DesignerData::Refs(targets)}});
    auto dial = Make<InteractiveObjectControlBehaviour>({{"_mysteryType", 1024}, {"_objectControllers", DesignerData::Refs(dialPieces)}});
    dial->Setup();
    EXPECT_EQ(Indices(dialPieces), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(Shown(dial));
    Tap(dialPieces[0]);  // refused by the check
    EXPECT_EQ(Indices(dialPieces), (std::vector<int32_t>{1, 2}));
}

TEST_F(PuzzleBehavioursTest, TheDialIsJudgedOnEveryStepOnceItsPremiseIsSolved) {
    auto targets = std::vector<Ref<Engine::GameObject>>{data->Object("a"), data->Object("b"), data->Object("c")};
    auto pieces = Pieces<ActiveController>(2, {{"_activeTargets", DesignerData::Refs(targets)}});
    auto dial = Make<InteractiveObjectControlBehaviour>(
        {{"_mysteryType", 1024}, {"_premiseMysteryType", 1}, {"_objectControllers", DesignerData::Refs(pieces)}});
    dial->Setup();
    Tap(pieces[0]);  // premise unsolved: turns, but nothing is judged or played
    EXPECT_EQ(SoundingCount(Se::ClickObjectControl), 0);
    // The two pieces start at 0, so one tap on the first and two on the second reach 1, 2. That is
    // the answer, yet it doesn't count while the premise is open.
    Tap(pieces[1]);
    Tap(pieces[1]);
    EXPECT_EQ(Indices(pieces), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::PumpkinDirection));
    Solve(Mystery::ColorGhost);
    // Solving the premise doesn't judge the position already reached; a new step is needed. With
    // three targets the first piece wraps round, 1 to 2 to 0 to 1, so only the third tap brings
    // back 1, 2.
    Tap(pieces[0]);
    Tap(pieces[0]);
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::PumpkinDirection));
    Tap(pieces[0]);  // 1, 2
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::PumpkinDirection));
    EXPECT_FALSE(Shown(dial));
}

TEST_F(PuzzleBehavioursTest, TheSequenceIsJudgedWhenComplete) {
    auto pieces = Pieces<TapObjectController>(3);
    auto sequence = Make<InteractiveObjectTapBehaviour>({{"_mysteryType", 4096},
                                                         {"_objectControllers", DesignerData::Refs(pieces)},
                                                         {"_cameraCutType", static_cast<int>(Cut::BatMirror)}});
    sequence->Setup();
    EXPECT_EQ(Indices(pieces), (std::vector<int32_t>{0, 1, 2}));
    // 1 and 2 are the right start of the answer 1, 2, 0. If they outlived the change of cut, the
    // tap on 0 below would complete it.
    Tap(pieces[1]);
    Tap(pieces[2]);
    cameras->ChangeCamera(Cut::DungeonStart);  // drops the partial entry
    cameras->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(sequence->TappedIndices().empty());
    for (int i : {0, 1, 2}) Tap(pieces[i]);  // wrong
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::HatColor));
    // The wrong entry was dropped as a whole when its third tap was judged, so this tap stands
    // alone in the list.
    Tap(pieces[1]);  // a new entry
    EXPECT_EQ(sequence->TappedIndices(), std::vector<int32_t>{1});
    Tap(pieces[2]);
    Tap(pieces[0]);
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::HatColor));
    EXPECT_FALSE(Shown(sequence));
}

TEST_F(PuzzleBehavioursTest, SwapAndSequenceIgnoreTapsWhileThePremiseIsUnsolved) {
    auto swapPieces = Pieces<ChangeObjectController>(3);
    auto swap = Swap(swapPieces, {{"_premiseMysteryType", 1}});
    Tap(swapPieces[0]);
    EXPECT_EQ(swap->LiftedArrangeIndex(), -1);
    auto tapPieces = Pieces<TapObjectController>(3);
    auto sequence = Make<InteractiveObjectTapBehaviour>({{"_mysteryType", 4096},
                                                         {"_premiseMysteryType", 1},
                                                         {"_objectControllers", DesignerData::Refs(tapPieces)},
                                                         {"_cameraCutType", static_cast<int>(Cut::BatMirror)}});
    sequence->Setup();
    // The puzzle is in view, so it is the open premise and not a hidden object that makes it
    // ignore the tap.
    EXPECT_TRUE(Shown(sequence));
    Tap(tapPieces[0]);
    EXPECT_TRUE(sequence->TappedIndices().empty());
    EXPECT_EQ(SoundingCount(Se::ClickObjectControl), 1);  // the piece's own click only
}

}  // namespace
