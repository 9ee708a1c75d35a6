/*
 * Tests the game system on its own, with a few services and no camera scene: the game status, the
 * solved mysteries and the checks on the cut graph. A game starts in two halves, SetupGame and
 * then SetupGameAsync, and StartGame runs both. Event requests are counted, whether made through
 * SetGameStatus or held by a Scope; a count above zero shows Event and stops game-logic time. The
 * fixture records each status change in order, and solved mysteries are kept as bits of one saved
 * score.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using OrvantaGames::Core::GameScoreSystem;
using OrvantaGames::Core::TimeSystem;
using Status = Constants::GameStatus;
using Mystery = Constants::MysteryType;
using Scope = BrimwaldGameSystem::ChangeGameStatusScope;

class BrimwaldGameSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");
        services.Create("TimeSystem");
        services.Create("GameScoreSystem");
        ASSERT_TRUE(TimeSystem::Exists() && GameScoreSystem::Exists());
        auto object = Engine::GameObject::Create("GameSystem");
        system = object->AddComponent<BrimwaldGameSystem>();
        // A record with its default contents. The tests about the graph replace this reference
        // before StartGame, because set-up is what examines it.
        graph = Testing::MakeRecord<CameraCutSettingData>();
        Testing::DesignerFields::SetRef(*system, "_cameraCutSettingData", *graph);
        // The expected lists begin with None, the status before any game. Requests that leave the
        // status as it was add no entry.
        statusSubscription = system->CurrentGameStatus().Subscribe([this](Status s) { statuses.push_back(s); });
    }
    // The callback captures the fixture, so it is ended while the statuses list still exists.
    void TearDown() override { statusSubscription.Dispose(); }

    // Both halves of set-up, as the game screen runs them.
    void StartGame() {
        system->SetupGame(1, 1, nullptr);
        // No frame is run here, so the asynchronous half has to finish within the call.
        auto task = system->SetupGameAsync({});
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    float GameLogicScale() const { return TimeSystem::GameLogic()->LocalTimeScale(); }

    // Declared first and so destroyed last, after the references to the system and the graph.
    Testing::PermanentServiceHost services;
    Engine::Ref<BrimwaldGameSystem> system;
    Engine::Ref<CameraCutSettingData> graph;
    std::vector<Status> statuses;
    Engine::Disposable statusSubscription;
};

TEST_F(BrimwaldGameSystemTest, EventRequestsStackOverPlayingAndStopGameLogicTime) {
    StartGame();
    EXPECT_EQ(GameLogicScale(), 1.0f);
    // The count goes 1, 2, 1 over these three calls, so a single withdrawal leaves Event in force.
    // The next one brings it to 0, and Playing and normal time return.
    system->SetGameStatus(Status::Event, true);
    system->SetGameStatus(Status::Event, true);
    system->SetGameStatus(Status::Event, false);
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Event);
    EXPECT_EQ(GameLogicScale(), 0.0f);
    system->SetGameStatus(Status::Event, false);
    EXPECT_EQ(GameLogicScale(), 1.0f);
    system->SetGameStatus(Status::None, true);  // ignored
    EXPECT_EQ(statuses, (std::vector<Status>{Status::None, Status::Playing, Status::Event, Status::Playing}));
}

TEST_F(BrimwaldGameSystemTest, AWithdrawalNeverRequestedLeavesTheEventCountBelowZero) {
    StartGame();
    // The count goes to -1, so the first request only brings it to 0 and the game stays in
    // Playing. The second makes it 1 and Event shows.
    system->SetGameStatus(Status::Event, false);
    system->SetGameStatus(Status::Event, true);
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    EXPECT_EQ(GameLogicScale(), 1.0f);
    system->SetGameStatus(Status::Event, true);
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Event);
}

TEST_F(BrimwaldGameSystemTest, CleanupEndsTheGameSoLateRequestsAndOldScopesChangeNothing) {
    StartGame();
    // Held by pointer so that it can be kept past Cleanup and released at a chosen moment.
    auto lateSequence = std::make_unique<Scope>(Status::Event);
    EXPECT_EQ(GameLogicScale(), 0.0f);
    system->Cleanup();
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::None);
    EXPECT_EQ(GameLogicScale(), 1.0f);  // time runs again although the sequence still holds its request

    // The sequence outlives the game screen: its withdrawal does not bring Playing back.
    lateSequence->Dispose();
    system->SetGameStatus(Status::Event, true);
    system->SetGameStatus(Status::Playing, true);
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::None);

    // A scope made outside a game holds nothing, before or after the next game starts.
    Scope outside(Status::Event);
    auto fromFirstGame = std::make_unique<Scope>(Status::Event);
    StartGame();
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    // Neither release may lower the new game's count. At -1 the scope below would reach only 0 and
    // Event would not show.
    outside.Dispose();
    fromFirstGame.reset();
    {
        Scope sequence(Status::Event);
        EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Event);
    }
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
    // The withdrawal and the two requests made after Cleanup left no trace: the entry after None
    // is the second game's Playing.
    EXPECT_EQ(statuses, (std::vector<Status>{Status::None, Status::Playing, Status::Event, Status::None,
                                             Status::Playing, Status::Event, Status::Playing}));
}

TEST_F(BrimwaldGameSystemTest, AScopeOutlivingItsGameSystemDoesNothing) {
    StartGame();
    auto sequence = std::make_unique<Scope>(Status::Event);
    // The reference tests false once its object is destroyed. What follows has no expectation and
    // passes by running through without touching the system.
    Engine::DestroyImmediate(system->gameObject());
    EXPECT_FALSE(system);
    sequence.reset();
    Scope withoutSystem(Status::Event);
    withoutSystem.Dispose();
}

TEST_F(BrimwaldGameSystemTest, ACancelledTokenFailsSetUpBeforePlaying) {
    system->SetupGame(1, 1, nullptr);
    auto task = system->SetupGameAsync(Engine::CancellationToken::Canceled());
    EXPECT_TRUE(task.IsCanceled());
    // SetupGame has already run, but Playing comes with the asynchronous half, so cancelling that
    // half leaves the status at None.
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::None);
}

TEST_F(BrimwaldGameSystemTest, UnsolvedMysteriesFollowTheSolvingOrderFromTheSavedSet) {
    // Bits 0, 1 and 4 mark three mysteries as solved, so 24 - 3 = 21 remain. The score is saved
    // before StartGame because set-up reads it to build the list.
    GameScoreSystem::Instance()->SaveScore(BrimwaldGameSystem::SolvedMysteryFlagKey, 0b10011);
    StartGame();
    const auto& unsolved = system->GetUnSolvedMysteryTypes();
    ASSERT_EQ(unsolved.size(), 21u);
    // PollBone has index 4 in the full list but index 2 here, since two of the solved mysteries
    // come before it. Solved entries drop out and the others keep their order.
    EXPECT_EQ(std::vector<Mystery>(unsolved.begin(), unsolved.begin() + 4),
              (std::vector<Mystery>{Mystery::ColorCandle, Mystery::OpenTreasure, Mystery::PollBone,
                                    Mystery::HangChainBucket}));
    EXPECT_EQ(system->GetNextSolveMysteryType(), Mystery::ColorCandle);
    EXPECT_EQ(system->GetAllMysteryTypes().size(), 24u);
    EXPECT_EQ(system->GetAllMysteryTypes()[4], Mystery::PollBone);
    EXPECT_EQ(system->GetAllMysteryTypes()[14], Mystery::GhostMovement);
    EXPECT_EQ(system->GetAllMysteryTypes()[22], Mystery::CollectFood);
}

TEST_F(BrimwaldGameSystemTest, EverythingSolvedLeavesNoNextMystery) {
    // Sets bits 0 to 24, which covers the flags of all the mysteries in the list.
    GameScoreSystem::Instance()->SaveScore(BrimwaldGameSystem::SolvedMysteryFlagKey, (int64_t{1} << 25) - 1);
    StartGame();
    EXPECT_TRUE(system->GetUnSolvedMysteryTypes().empty());
    EXPECT_EQ(system->GetNextSolveMysteryType(), Mystery::None);
}

TEST_F(BrimwaldGameSystemTest, IsSolvedMysteryAnswersForAnySolvedBitAndForNone) {
    StartGame();
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::None));
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::CrashBox));
    system->SaveSolveMystery(Mystery::CrashBox);
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::CrashBox));
    // A combined value asks whether any of its bits is solved, so CrashBox alone is enough
    // although MakeSkull is still open.
    EXPECT_TRUE(system->IsSolvedMystery(Mystery::CrashBox | Mystery::MakeSkull));
    EXPECT_FALSE(system->IsSolvedMystery(Mystery::MakeSkull));
}

TEST_F(BrimwaldGameSystemTest, SolvingTwiceSavesTheSetOnceAndOnlyAnnouncementsShortenTheUnsolvedList) {
    auto soundObject = services.Create("SoundSystem");
    std::vector<Engine::Object*> clips;
    // Nine clips have indexes 0 to 8, so the list just reaches the solve sound. Removing the last
    // one below takes away exactly that effect.
    for (int i = 0; i < 9; ++i) clips.push_back(Engine::AudioClip::Create("se" + std::to_string(i), 1.0f).Get());
    auto& sound = *OrvantaGames::Core::SoundSystem::Instance();
    Testing::DesignerFields::SetRefs(sound, "_seAudioClipList", clips);
    // Counts the sources playing at this moment. No frame is run in this test, so a sound that has
    // started stays in the count.
    auto playing = [&] {
        int count = 0;
        for (const auto& source : soundObject->GetComponentsInChildren<Engine::AudioSource>()) count += source->IsPlaying();
        return count;
    };
    StartGame();
    int saves = 0;
    // Counts score updates, which tells a repeated save apart from a repeated call.
    auto subscription = GameScoreSystem::Instance()->UpdateGameScoreAsObservable().Subscribe([&](const auto&) { ++saves; });
    system->SaveSolveMystery(Mystery::ColorCandle);
    system->SaveSolveMystery(Mystery::ColorCandle);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(playing(), 2);  // the solve sound, once per call
    // It is effect 8 (Clear02): without that clip nothing more plays.
    clips.pop_back();
    Testing::DesignerFields::SetRefs(sound, "_seAudioClipList", clips);
    system->SaveSolveMystery(Mystery::ColorCandle);
    EXPECT_EQ(playing(), 2);
    // 4 is bit 2, the flag of ColorCandle. Three calls leave the bit set once and do not add up to
    // 12.
    EXPECT_EQ(GameScoreSystem::Instance()->GetScore(BrimwaldGameSystem::SolvedMysteryFlagKey), 4);
    // Saving does not announce: the hint order changes only when a solve is published.
    EXPECT_EQ(system->GetUnSolvedMysteryTypes().size(), 24u);
    // The callback refers to the local counter, so it is ended before that goes away.
    subscription.Dispose();
}

TEST_F(BrimwaldGameSystemTest, ACutInTwoForwardListsKeepsTheFirstAndIsReported) {
    auto twice = Testing::MakeRecord<CameraCutSettingData>(R"({"relatedCameraDataList":[
        {"targetCutType":1,"forwardCutTypeList":[2,3]},
        {"targetCutType":4,"forwardCutTypeList":[3]}]})");
    Testing::DesignerFields::SetRef(*system, "_cameraCutSettingData", *twice);
    Testing::RecordingExceptionSink sink;
    StartGame();
    ASSERT_EQ(sink.Messages().size(), 1u);
    // The message names cut 4, the owner of the second list that claims cut 3.
    EXPECT_NE(sink.Messages()[0].find("TreasureAndRedGhost"), std::string::npos) << sink.Messages()[0];
}

TEST_F(BrimwaldGameSystemTest, AMissingCutGraphIsReportedAndTheGameStillStarts) {
    Testing::DesignerFields::Set(*system, "_cameraCutSettingData", nullptr);
    Testing::RecordingExceptionSink sink;
    StartGame();
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("CameraCutSettingData"), std::string::npos);
    // A missing graph costs one report but does not keep the game from reaching Playing.
    EXPECT_EQ(system->CurrentGameStatus().Value(), Status::Playing);
}

}  // namespace
