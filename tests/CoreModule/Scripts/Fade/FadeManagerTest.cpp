/*
 * Checks that FadeManager gives its two faders through static calls and reports playing while
 * either one runs a timed fade. The faders are made first and assigned to the manager's fields,
 * then faded one after the other so that either can be seen to count by itself.
 */
#include <gtest/gtest.h>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "tests/CoreModule/Scripts/Fade/FaderScene.h"

namespace {

using Engine::CancellationToken;
using Engine::Color;
using OrvantaGames::Core::FadeManager;

class FadeManagerTest : public Testing::FaderScene {};

TEST_F(FadeManagerTest, GivesTheTwoFadersAndTellsWhetherEitherPlays) {
    // Without a manager the static call throws instead of returning an empty reference.
    EXPECT_THROW(FadeManager::Application(), Engine::NullReferenceException);
    auto application = MakeFader("application");
    auto scene = MakeFader("scene");
    auto manager = Engine::GameObject::Create("fade")->AddComponent<FadeManager>();
    Testing::DesignerFields::SetRef(*manager, "_applicationFader", *application);
    Testing::DesignerFields::SetRef(*manager, "_sceneFader", *scene);

    EXPECT_EQ(FadeManager::Application(), application);
    EXPECT_EQ(FadeManager::Scene(), scene);
    // Setup completes even with a cancelled token.
    EXPECT_TRUE(manager->SetupAsync(CancellationToken::Canceled()).IsCompletedSuccessfully());
    EXPECT_FALSE(manager->IsPlaying());

    scene->FadeOutImmediate(Color(0, 0, 0, 1));
    EXPECT_FALSE(manager->IsPlaying());
    auto fade = scene->FadeInAsync(CancellationToken(), 0.25f);
    EXPECT_TRUE(manager->IsPlaying());
    // Two frames of 0.125 s use up the 0.25 s fade.
    Step(2);
    EXPECT_FALSE(manager->IsPlaying());
    auto cover = application->FadeOutAsync(CancellationToken(), Color(1, 1, 1, 1), 0.25f);
    EXPECT_TRUE(manager->IsPlaying());
    // An immediate cover ends the running fade inside the call, so no step is needed before the
    // check.
    application->FadeOutImmediate(Color(1, 1, 1, 1));
    EXPECT_FALSE(manager->IsPlaying());
}

}  // namespace
