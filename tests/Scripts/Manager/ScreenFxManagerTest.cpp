/*
 * Exercises a screen-effect manager against a real engine host, with a small scene parsed from
 * JSON in place of mocks. Build loads the scene and keeps references to the manager and its
 * overlay camera; most tests then call Setup, start PlayAsync and step the host by hand, so time
 * moves only when a test asks for it. Results are read from three places: the overlay camera's
 * enabled flag, the active flags of the target objects, and a pixel of a rendered frame. The last
 * test stands apart and checks the defaults and parsing of a data record.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Scene/ObjectList.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Tasks/CancellationToken.h"
#include "CoreModule/Scripts/Data/ScreenFxData.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Manager/ScreenFxManager.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using Engine::Color;
using OrvantaGames::Core::ScreenFxManager;
using Fx = OrvantaGames::Brimwald::Constants::ScreenFxType;

// A blue main camera with a camera manager, and a screen-effect manager as a scene file gives
// it: an overlay camera and entries for MagicFire (twice: red, then green), MagicWater
// (clear) with their target objects.
class ScreenFxManagerTest : public ::testing::Test {
protected:
    // Each flag leaves one piece out of the scene: the manager's reference to the overlay camera,
    // or the whole camera manager object. The ASSERT at the end returns from Build alone, not from
    // the calling test, and fxCamera then stays empty.
    void Build(bool withOverlayCamera = true, bool withCameraManager = true) {
        // The sampled pixel is (2, 2), so the screen has to be at least three pixels each way.
        Engine::Screen::SetResolution(4, 4, true);
        // The fragment carries its own trailing comma, so the field list stays valid JSON with or
        // without it.
        const std::string camera = withOverlayCamera ? R"("_overlayCamera": {"ref": 21}, )" : "";
        // A ref names an id in this list: 21 is the camera component on FxCamera, while 3, 4 and 5
        // are whole objects. The second entry has no offset and the MagicWater entry has neither
        // colour nor offset, which leaves those fields at their defaults.
        std::string objects = R"(
          {"id": 1, "name": "Main Camera", "tag": "MainCamera",
           "components": [{"type": "Engine.Camera", "fields": {"_backgroundColor": {"r": 0, "g": 0, "b": 1, "a": 1}}}]},
          {"id": 2, "name": "FxCamera", "components": [{"type": "Engine.Camera", "id": 21, "fields": {"_depth": 5}}]},
          {"id": 3, "name": "Fire", "active": true}, {"id": 4, "name": "Fire2"}, {"id": 5, "name": "Water"},
          {"id": 6, "name": "ScreenFxManager", "components": [{"type": "OrvantaGames.Core.ScreenFxManager", "fields": {)" +
                              camera + R"("_fxInfoList": [
              {"screenFxType": 0, "screenFxInfo": {"cameraBackgroundColor": {"r": 1, "g": 0, "b": 0, "a": 0.5}, "targetObject": {"ref": 3}},
               "offsetFromCameraPosition": {"x": 0, "y": 0, "z": 3}},
              {"screenFxType": 0, "screenFxInfo": {"cameraBackgroundColor": {"r": 0, "g": 1, "b": 0, "a": 1}, "targetObject": {"ref": 4}}},
              {"screenFxType": 1, "screenFxInfo": {"targetObject": {"ref": 5}}}]}}]})";
        // The leading comma joins this object to the list above, which ends without one.
        if (withCameraManager) objects += R"(, {"id": 7, "name": "CameraManager", "components": [{"type": "OrvantaGames.Brimwald.CameraManager"}]})";
        Engine::detail::ObjectList::Parse(Engine::Json::Parse("{\"objects\": [" + objects + "]}"), "screen fx")
            .Build(Engine::detail::Runtime::Current().activeSceneHandle, nullptr);
        // The search includes inactive objects. Without an overlay camera the manager has already
        // switched its own object off by now, and it must still be found.
        manager = Engine::FindObjectOfType<ScreenFxManager>(true);
        ASSERT_TRUE(manager);
        fxCamera = Object("FxCamera")->GetComponent<Engine::Camera>();
    }
    // Looks through the transforms, inactive ones included, so a hidden target can still be
    // queried. An unknown name gives an empty reference, which the callers dereference unchecked,
    // so pass only names that Build creates.
    static Engine::Ref<Engine::GameObject> Object(const std::string& name) {
        for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true)) {
            if (t->Owner().Name() == name) return t->gameObject();
        }
        return {};
    }
    static bool Shown(const char* name) { return Object(name)->ActiveSelf(); }
    // The middle of the screen as last drawn.
    static Color Screen() {
        // Rendering here draws the present state without stepping the host, so looking at the
        // screen uses up none of an effect's time.
        Engine::RenderPipeline::Render();
        return Engine::RenderPipeline::Frame().GetPixel(2, 2);
    }
    // Alpha is left out of the comparison.
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    }

    // Declared first and so destroyed last: the references below are released while the host still
    // exists.
    Engine::Host host;
    Engine::Ref<ScreenFxManager> manager;
    Engine::Ref<Engine::Camera> fxCamera;
};

TEST_F(ScreenFxManagerTest, WakingTurnsTheOverlayCameraOffAndSetupHidesTheTargetsAndStacksTheCamera) {
    Build();
    // Setup has not run yet, so this is the effect of waking alone. Fire is still visible at this
    // point, which shows that hiding the targets is Setup's work.
    EXPECT_FALSE(fxCamera->Enabled());
    EXPECT_TRUE(Shown("Fire"));
    manager->Setup();
    EXPECT_FALSE(Shown("Fire"));
    EXPECT_FALSE(Shown("Fire2"));
    EXPECT_FALSE(Shown("Water"));
    auto main = Object("Main Camera")->GetComponent<Engine::Camera>();
    ASSERT_EQ(main->OverlayCameras().size(), 1u);
    EXPECT_EQ(main->OverlayCameras()[0].Get(), fxCamera.Get());
    // The overlay camera is stacked but disabled, so the main camera's blue comes through
    // untouched.
    ExpectColor(Screen(), Color::Blue());
}

TEST_F(ScreenFxManagerTest, AnEffectShowsItsColourAndObjectForItsDurationThenTurnsBothOff) {
    Build();
    manager->Setup();
    // Two entries of MagicFire: the first one (red at half alpha) serves.
    ASSERT_TRUE(manager->GetScreenFxInfo(Fx::MagicFire));
    EXPECT_EQ(manager->GetScreenFxInfo(Fx::MagicFire)->targetObject.Get(), Object("Fire").Get());
    // The camera and the target are on as soon as the call returns, before any host step.
    auto play = manager->PlayAsync({}, 0.5f, Fx::MagicFire);
    EXPECT_TRUE(fxCamera->Enabled());
    EXPECT_TRUE(Shown("Fire"));
    EXPECT_FALSE(Shown("Fire2"));
    // Red at alpha 0.5 over blue: red is 1 * 0.5 = 0.5 and blue is 1 * (1 - 0.5) = 0.5.
    ExpectColor(Screen(), Color(0.5f, 0, 0.5f, 1));
    int frames = 0;
    // The cap of 100 frames turns a play that never ends into a failed assertion instead of a
    // hang.
    while (!play.IsCompleted() && frames < 100) {
        host.Step();
        ++frames;
    }
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_NEAR(frames, 30, 1);  // 0.5 s at 60 frames a second
    EXPECT_FALSE(fxCamera->Enabled());
    EXPECT_FALSE(Shown("Fire"));
    ExpectColor(Screen(), Color::Blue());
}

TEST_F(ScreenFxManagerTest, ATypeWithoutAnEntryChangesNothingAndACancelledTokenFailsAtOnce) {
    Build();
    manager->Setup();
    EXPECT_FALSE(manager->GetScreenFxInfo(Fx::MagicFloat));
    // With no entry for the type the task is already complete, and successfully so, despite the
    // duration of one second.
    auto none = manager->PlayAsync({}, 1.0f, Fx::MagicFloat);
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_FALSE(fxCamera->Enabled());
    auto cancelled = manager->PlayAsync(Engine::CancellationToken::Canceled(), 1.0f, Fx::MagicFire);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(fxCamera->Enabled());
    EXPECT_FALSE(Shown("Fire"));
}

TEST_F(ScreenFxManagerTest, ACancelledPlayTurnsTheCameraAndTheObjectOffAsItEnds) {
    Build();
    manager->Setup();
    Engine::CancellationTokenSource source;
    // Two seconds are about 120 frames, so after five the effect is still running when it is
    // cancelled.
    auto play = manager->PlayAsync(source.Token(), 2.0f, Fx::MagicWater);
    host.RunFrames(5);
    ASSERT_TRUE(fxCamera->Enabled());
    ASSERT_TRUE(Shown("Water"));
    source.Cancel();
    // The play gets one frame to notice the cancellation and clean up after itself.
    host.Step();
    ASSERT_TRUE(play.IsCanceled());
    EXPECT_FALSE(fxCamera->Enabled());
    EXPECT_FALSE(Shown("Water"));
}

TEST_F(ScreenFxManagerTest, WithoutAnOverlayCameraTheManagerDeactivatesItsObject) {
    Build(false);
    EXPECT_FALSE(manager->gameObject()->ActiveSelf());
}

TEST_F(ScreenFxManagerTest, SetupWithoutACameraManagerIsReportedByName) {
    Build(true, false);
    // The sink is created after Build, so the single message counted below comes from Setup, which
    // reports the problem without throwing to its caller.
    Testing::RecordingExceptionSink sink;
    manager->Setup();
    EXPECT_FALSE(fxCamera->Enabled());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("no CameraManager"), std::string::npos);
}

TEST(ScreenFxData, IsARecordOfAColourAndATemplateClearByDefault) {
    Engine::Host host;
    auto record = Testing::MakeRecord<OrvantaGames::Core::ScreenFxData>();
    // Clear means that alpha is zero too, not just the colour channels.
    EXPECT_EQ(record->cameraBackgroundColor, Color(0, 0, 0, 0));
    EXPECT_FALSE(record->targetPrefab);
    auto set = Testing::MakeRecord<OrvantaGames::Core::ScreenFxData>(R"({"cameraBackgroundColor": {"r": 1, "g": 0.5, "b": 0, "a": 0.25}})");
    EXPECT_EQ(set->cameraBackgroundColor, Color(1, 0.5f, 0, 0.25f));
}

}  // namespace
