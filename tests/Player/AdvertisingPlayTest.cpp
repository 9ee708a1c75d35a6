/*
 * Plays the advertising script twice from the source tree, looks for the expected line endings in
 * the first transcript, then requires the second to match it line for line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Player/Extensions.h"
#include "Player/Script.h"
#include "Player/ScriptRunner.h"

namespace {

using namespace OrvantaGames::Brimwald::Player;

// Each call builds its own runner and adds the game's extensions before running, so the two plays
// share no runner.
RunResult PlayAdvertisingScript() {
    RunOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
    options.firstScene = "advertising";
    ScriptRunner runner(options);
    AddGameExtensions(runner);
    return runner.Run(LoadScript(ORVANTA_SOURCE_DIR "/Assets/Scripts/advertising.play"));
}

bool Has(const std::vector<std::string>& lines, const std::string& tail) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        // Compares only the end of the line, whatever comes before it. The size check must come
        // first, as the unsigned subtraction would wrap on a shorter line.
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    });
}

// The advertising scene boots the whole system, reaches Execute and shows both full-screen
// ads from its buttons; the same script gives the same transcript.
TEST(AdvertisingPlay, BootsAndShowsBothAdsTheSameWayEveryRun) {
    auto first = PlayAdvertisingScript();
    ASSERT_TRUE(first.succeeded) << first.line << ": " << first.failure;
    EXPECT_TRUE(Has(first.transcript, "module AdvertisingSceneModule Execute"));
    EXPECT_TRUE(Has(first.transcript, "ad show Interstitial placeholder-android-interstitial"));
    EXPECT_TRUE(Has(first.transcript, "ad show Rewarded placeholder-android-reward"));

    auto second = PlayAdvertisingScript();
    EXPECT_EQ(first.transcript, second.transcript);
}

}  // namespace
