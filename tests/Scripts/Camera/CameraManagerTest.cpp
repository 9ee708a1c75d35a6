/*
 * Tests the camera manager in three areas: switching cuts, playing an event camera sequence, and
 * reserving the UI pointer for a tap. The fixtures build the objects by hand and fill designer
 * fields by name before the manager is used. Time moves only through Step, so the tests read the
 * state between frames, either directly, as a short string per frame, or through a probe behaviour
 * that runs after the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Device/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/VirtualCameraBrain.h"
#include "Engine/Time/Time.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Camera/CameraManager.h"
#include "tests/Scripts/WorldFixture.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using OrvantaGames::Core::EventCamera;

class CameraManagerTest : public Testing::WorldFixture {
protected:
    Engine::Ref<EventCamera> MakeEventCamera(const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::VirtualCamera>();
        return object->AddComponent<EventCamera>();
    }
    static bool Shown(const Engine::Ref<EventCamera>& camera) { return camera->gameObject()->ActiveSelf(); }
};

// No cut is current after waking either, so a first ChangeCamera is needed before anything shows.
// HasCameraCut depends on the cut objects that were made, not on what is shown.
TEST_F(CameraManagerTest, WakingHidesEveryCut) {
    MakeCameraManager({Cut::DungeonStart, Cut::BatMirror});
    for (const auto& cut : cuts) EXPECT_FALSE(cut->gameObject()->ActiveSelf());
    EXPECT_FALSE(cameraManager->CurrentCamera().Value());
    EXPECT_TRUE(cameraManager->HasCameraCut(Cut::BatMirror));
    EXPECT_FALSE(cameraManager->HasCameraCut(Cut::Well));
}

TEST_F(CameraManagerTest, ChangeCameraSwitchesCutsAndKeepsTheCurrentOneForAnUnknownType) {
    // The last two cuts share a type on purpose, to show that the first of them is chosen and the
    // other stays hidden.
    MakeCameraManager({Cut::DungeonStart, Cut::BatMirror, Cut::BatMirror});
    std::vector<std::string> seen;
    // Subscribing delivers the current value at once; as no cut is current yet, the list starts
    // with "-".
    auto subscription = cameraManager->CurrentCamera().Subscribe(
        [&](const Engine::Ref<CameraCut>& c) { seen.push_back(c ? c->gameObject()->Name() : "-"); });

    cameraManager->ChangeCamera(Cut::DungeonStart);
    cameraManager->ChangeCamera(Cut::BatMirror);  // the first cut object of the type
    EXPECT_FALSE(cuts[0]->gameObject()->ActiveSelf());
    EXPECT_TRUE(cuts[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(cuts[2]->gameObject()->ActiveSelf());

    // The current type again: re-activated, no notification.
    cuts[1]->gameObject()->SetActive(false);
    cameraManager->ChangeCamera(Cut::BatMirror);
    EXPECT_TRUE(cuts[1]->gameObject()->ActiveSelf());

    // A type no cut object has: reported; the current cut stays current and shown.
    Testing::RecordingExceptionSink sink;
    // The sink is created just before this call, so its one message can only come from the unknown
    // type, and it must name that type.
    cameraManager->ChangeCamera(Cut::Well);
    EXPECT_TRUE(cuts[1]->gameObject()->ActiveSelf());
    EXPECT_EQ(cameraManager->CurrentCamera().Value().Get(), cuts[1].Get());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("Well"), std::string::npos);
    // Object names count from 1, so "cut 2" is cuts[1]. Neither the repeated type nor the unknown
    // one added an entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "cut 1", "cut 2"}));
    subscription.Dispose();
}

TEST_F(CameraManagerTest, TheTitleCameraStopsTapsWhileShown) {
    MakeCameraManager({Cut::DungeonStart});
    auto title = MakeEventCamera("title");
    Testing::DesignerFields::SetRef(*cameraManager, "_titleCamera", *title);
    // Raycasts are already off before the title camera is ever shown, so hiding it below really
    // turns them on and doesn't merely restore an earlier state.
    EXPECT_FALSE(cameraManager->IsRaycastActive());
    cameraManager->SetActiveTitleCamera(true);
    EXPECT_TRUE(Shown(title));
    EXPECT_FALSE(cameraManager->IsRaycastActive());
    cameraManager->SetActiveTitleCamera(false);
    EXPECT_FALSE(Shown(title));
    EXPECT_TRUE(cameraManager->IsRaycastActive());
}

TEST_F(CameraManagerTest, TheBrainsActiveCameraAndTheOverlayStack) {
    auto main = Engine::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    auto mainCamera = main->AddComponent<Engine::Camera>();
    auto brain = main->AddComponent<Engine::VirtualCameraBrain>();
    MakeCameraManager({Cut::DungeonStart});
    Testing::DesignerFields::SetRef(*cameraManager, "_brain", *brain);
    auto view = cuts[0]->gameObject()->AddComponent<Engine::VirtualCamera>();
    cameraManager->ChangeCamera(Cut::DungeonStart);
    // The brain needs a frame to pick up the newly shown cut's virtual camera.
    Step();
    EXPECT_EQ(cameraManager->GetCurrentVirtualCamera().Get(), view.Get());
    auto overlay = Engine::GameObject::Create("fx")->AddComponent<Engine::Camera>();
    cameraManager->SetOverlayCamera(overlay);
    // Adding the same overlay twice must leave a single entry in the main camera's stack.
    cameraManager->SetOverlayCamera(overlay);
    EXPECT_EQ(mainCamera->OverlayCameras().size(), 1u);
}

// A scene fader, the input-block service and one sequence of the given entries.
class EventCameraTest : public CameraManagerTest {
protected:
    void SetUp() override {
        CameraManagerTest::SetUp();
        auto fadeObject = Engine::GameObject::Create("scene fader");
        fadeObject->AddComponent<Engine::UI::RectTransform>();
        auto canvas = fadeObject->AddComponent<Engine::UI::Canvas>();
        fadeObject->AddComponent<Engine::UI::Image>();
        fader = fadeObject->AddComponent<OrvantaGames::Core::ColorFader>();
        Testing::DesignerFields::SetRef(*fader, "_canvas", *canvas);
        auto manager = Engine::GameObject::Create("fade")->AddComponent<OrvantaGames::Core::FadeManager>();
        // One fader serves as both scene and application fader, so Frame can read the covering
        // state from a single object.
        Testing::DesignerFields::SetRef(*manager, "_sceneFader", *fader);
        Testing::DesignerFields::SetRef(*manager, "_applicationFader", *fader);
        Engine::GameObject::Create("block")->AddComponent<OrvantaGames::Core::InputBlockManager>();
        first = MakeEventCamera("first start");
        start = MakeEventCamera("start");
        end = MakeEventCamera("end");
    }
    // Entries as the designer lists them: an earlier entry of the same type, then the one used.
    void MakeManager(float duration) {
        Engine::JsonValue list = Engine::JsonValue::array();
        list.push_back({{"eventCameraType", 0}, {"startCamera", {{"ref", 0}}}, {"endCamera", {{"ref", 0}}}});
        list.push_back({{"eventCameraType", 0},
                        {"startCamera", {{"ref", 1}}},
                        {"endCamera", {{"ref", 2}}},
                        {"fadeInDuration", 0.125},
                        {"fadeOutDuration", 0.25},
                        {"finishWaitDuration", 0.25},
                        {"duration", duration}});
        MakeCameraManager({Cut::DungeonStart}, [&](CameraManager& manager) {
            Testing::DesignerFields::Set(manager, "_eventCameraInfoList", list, {first.Get(), start.Get(), end.Get()});
        });
    }
    // One letter per frame: s/e for a shown start/end camera, b when input is blocked,
    // then the fader's state: O covered or fading out, I fading in, - clear.
    std::string Frame() {
        std::string out;
        out += Shown(start) ? 's' : '.';
        out += Shown(end) ? 'e' : '.';
        out += OrvantaGames::Core::InputBlockManager::IsBlocked() ? 'b' : '.';
        out += fader->IsFadeOut() ? 'O' : (fader->IsPlaying() ? 'I' : '-');
        return out;
    }

    Engine::Ref<OrvantaGames::Core::ColorFader> fader;
    Engine::Ref<EventCamera> first, start, end;
};

TEST_F(EventCameraTest, TheLastEntryPlaysFadeOutStartThenEndFadeInWaitFadeOutStopFadeIn) {
    // Left active so that the check after MakeManager proves the manager stops it; a camera
    // already hidden would prove nothing.
    start->gameObject()->SetActive(true);
    MakeManager(0.25f);
    EXPECT_FALSE(Shown(start));  // stopped when the manager woke
    auto task = cameraManager->PlayEventCameraAsync({}, Constants::EventCameraType::InvokeCrystalGrave);
    // Each state once, in the order they follow each other.
    std::vector<std::string> frames{Frame()};
    // The limit of 20 frames makes a sequence that never ends fail at the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) {
        Step();
        // Repeats of the previous state are dropped, so the expected list fixes the order of the
        // states but not how many frames each one lasts.
        if (Frame() != frames.back()) frames.push_back(Frame());
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(Shown(first));
    // Covered: the start camera, a frame later the end camera, uncovered for the duration,
    // covered again, both stopped, uncovered, the block released.
    EXPECT_EQ(frames, (std::vector<std::string>{"..bO", "s.bO", "sebO", "seb-", "sebO", "..bO", "..b-", "...-"}));
}

TEST_F(EventCameraTest, CancellingStopsBothCamerasAndReleasesTheBlock) {
    // A duration of 1 instead of 0.25 keeps both cameras up long enough to be found there after
    // five frames.
    MakeManager(1.0f);
    Engine::CancellationTokenSource source;
    auto task = cameraManager->PlayEventCameraAsync(source.Token(), Constants::EventCameraType::InvokeCrystalGrave);
    Step(5);
    ASSERT_TRUE(Shown(start) && Shown(end));
    source.Cancel();
    // Both cameras are hidden by Cancel itself, before another frame runs; the task's state and
    // the input block are checked only after the next Step.
    EXPECT_FALSE(Shown(start));
    EXPECT_FALSE(Shown(end));
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(OrvantaGames::Core::InputBlockManager::IsBlocked());
    // With a token that is cancelled beforehand the task comes back cancelled without a frame, and
    // no input block may be left behind.
    EXPECT_TRUE(cameraManager->PlayEventCameraAsync(Engine::CancellationToken::Canceled(),
                                                    Constants::EventCameraType::InvokeCrystalGrave)
                    .IsCanceled());
    EXPECT_FALSE(OrvantaGames::Core::InputBlockManager::IsBlocked());
}

}  // namespace

namespace {

using namespace OrvantaGames::Brimwald;

// Looks, after the camera manager's update, whether the manager holds the UI pointer slot
// under this frame's count, and leaves the slot as it found it.
class SlotProbe final : public Engine::Behaviour {
public:
    // Places this Update after the camera manager's, whose reservation must already be there when
    // the probe looks.
    int32_t ExecutionOrder() const override { return 100; }
    void Update() override {
        auto ui = OrvantaGames::Core::UISystem::Instance();
        const int32_t id = Engine::Time::FrameCount();
        // The manager reserves with the frame count as its id. CancelPointer succeeds only if that
        // id holds the slot, so a slot held under another id, such as 999, reads as false and
        // stays untouched.
        reservedByManager = ui->CancelPointer(id);
        // The cancel above was only a way of asking, and it freed the slot; without this the probe
        // would undo the reservation it observes.
        if (reservedByManager) ui->ReservePointer(id);
    }
    bool reservedByManager = false;
};

class TapTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ui = Engine::GameObject::Create("UISystem")->AddComponent<OrvantaGames::Core::UISystem>();
        blocks = Engine::GameObject::Create("block")->AddComponent<OrvantaGames::Core::InputBlockManager>();
        auto main = Engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<Engine::Camera>();
        MakeCameraManager({Cut::DungeonStart});
        // Raycasts are off after waking, so without this the plain new touch would not reserve
        // either and the refusals would prove nothing.
        cameraManager->SetRaycastActive(true);
        probe = Engine::GameObject::Create("probe")->AddComponent<SlotProbe>();
    }
    Engine::Vector2 Centre() const {
        return {static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2};
    }

    Engine::Ref<OrvantaGames::Core::UISystem> ui;
    Engine::Ref<OrvantaGames::Core::InputBlockManager> blocks;
    Engine::Ref<SlotProbe> probe;
    // Holds the block beyond the lambda that takes it, until the loop disposes of it at the end of
    // the case.
    std::shared_ptr<OrvantaGames::Core::InputBlockManager::IInputBlock> heldBlock;
};

// The first case is the only one that reserves; the others each change one condition, or leave out
// the touch. The cases share one manager and one UI system, so the end of the loop body has to
// undo whatever arrange did.
TEST_F(TapTest, OnlyABeginningFirstTouchWithNothingInTheWayReservesThePointerForOneFrame) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool reserves;
    };
    const Case cases[] = {
        {"a new touch", [this] { Engine::Input::InjectTouch(0, Centre(), Engine::TouchPhase::Began); }, true},
        {"input blocked",
         [this] {
             heldBlock = OrvantaGames::Core::InputBlockManager::Block();
             Engine::Input::InjectTouch(0, Centre(), Engine::TouchPhase::Began);
         },
         false},
        {"title camera shown",
         [this] {
             cameraManager->SetActiveTitleCamera(true);
             Engine::Input::InjectTouch(0, Centre(), Engine::TouchPhase::Began);
         },
         false},
        {"a button holds the slot",
         [this] {
             // Any id other than the frame count will do here; it stands for a button that took
             // the pointer before the manager's update.
             ui->ReservePointer(999);
             Engine::Input::InjectTouch(0, Centre(), Engine::TouchPhase::Began);
         },
         false},
        {"the touch moves", [this] { Engine::Input::InjectTouch(0, Centre(), Engine::TouchPhase::Moved); }, false},
        {"a second finger begins",
         [this] {
             // The first finger is already resting, so the only touch that begins is the second
             // one, and that must not count as a tap.
             Engine::Input::InjectTouch(0, Centre(), Engine::TouchPhase::Stationary);
             Engine::Input::InjectTouch(1, Centre(), Engine::TouchPhase::Began);
         },
         false},
        {"no touch", [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The manager handles the injected touch in this frame, and the probe then records whether
        // it took the slot.
        Step();
        EXPECT_EQ(probe->reservedByManager, c.reserves);
        Step();  // released after the frame's updates
        EXPECT_FALSE(probe->reservedByManager);
        // Frees the slot taken in the button case, so that the check on the next line can succeed
        // there too.
        ui->CancelPointer(999);
        // A successful reservation under an unrelated id shows the slot is empty, which the probe
        // can't tell, as it asks only about the current frame's id.
        EXPECT_TRUE(ui->ReservePointer(12345));  // the slot is free again
        ui->CancelPointer(12345);
        if (heldBlock) heldBlock->Dispose();
        heldBlock.reset();
        // Besides hiding the title camera, this turns raycasts back on, which the cases after the
        // title one need to fail for their own reason.
        cameraManager->SetActiveTitleCamera(false);
    }
}

}  // namespace
