/*
 * Checks how the current game system is found by type, and in what order set-up and clean-up reach
 * a derived system and its rule. The puzzle system and the rule write their calls into one shared
 * list, so a test can compare the whole sequence at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using namespace OrvantaGames::Core;

// Shared by the rule and the system because the order between the two matters; SetUp empties it,
// since it outlives a single test.
std::vector<std::string> calls;

class RecordingRule final : public GameRuleBase {
public:
    void Dispose() override { calls.push_back("rule disposed"); }
};

class PuzzleSystem final : public GameSystemBase {
protected:
    void OnSetupGameInternal(int32_t gameId, const std::shared_ptr<GameRuleBase>& rule) override {
        calls.push_back("setup " + std::to_string(gameId) + (rule ? " with rule" : ""));
    }
    void OnCleanupGameInternal() override { calls.push_back("cleanup game"); }
    void OnCleanupInternal() override { calls.push_back("cleanup"); }
};

// A second system type that records nothing, used to ask for one type while another is in the
// scene.
class BoardSystem final : public GameSystemBase {
protected:
    void OnSetupGameInternal(int32_t, const std::shared_ptr<GameRuleBase>&) override {}
    void OnCleanupInternal() override {}
};

class GameSystemBaseTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine::Host host{Engine::HostOptions{}};
};

TEST_F(GameSystemBaseTest, GetCurrentGivesTheSceneSystemOnlyAsItsOwnType) {
    EXPECT_FALSE(GameSystemBase::GetCurrent<PuzzleSystem>());
    auto system = Engine::GameObject::Create("Board")->AddComponent<BoardSystem>();
    // A system of another type gives an empty reference, not a wrongly cast one.
    EXPECT_FALSE(GameSystemBase::GetCurrent<PuzzleSystem>());
    EXPECT_EQ(GameSystemBase::GetCurrent<BoardSystem>().Get(), system.Get());
    // Asking for the base type finds the system whatever its derived type is.
    EXPECT_EQ(GameSystemBase::GetCurrent<GameSystemBase>().Get(), system.Get());
}

TEST_F(GameSystemBaseTest, SetupKeepsIdsAndRuleAndCleanupGameForgetsThem) {
    auto system = Engine::GameObject::Create("Puzzle")->AddComponent<PuzzleSystem>();
    auto rule = std::make_shared<RecordingRule>();
    system->SetupGame(1, 2, rule);
    EXPECT_EQ(system->CurrentGameId(), 1);
    EXPECT_EQ(system->NextGameId(), 2);
    EXPECT_EQ(system->CurrentGameRuleBase(), rule);
    system->Cleanup();
    system->CleanupGame();
    EXPECT_EQ(system->CurrentGameId(), -1);
    EXPECT_EQ(system->NextGameId(), -1);
    // Cleanup runs its hook and leaves the rule alone; CleanupGame disposes the rule before
    // calling its own hook. The test still holds the rule, so the entry comes from an explicit
    // Dispose and not from the last owner letting go.
    EXPECT_EQ(calls, (std::vector<std::string>{"setup 1 with rule", "cleanup", "rule disposed", "cleanup game"}));
}

}  // namespace
