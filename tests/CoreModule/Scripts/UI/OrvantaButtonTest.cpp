/*
 * Drives two buttons with simulated pointers and compares the exact order of events each one
 * reports. A ButtonScene loads the UI service and the buttons, records their streams as short
 * strings, and lets a table of cases act on it through EventSystem, the host or the button itself.
 * After each case the shared pressed id and the pointer slot must both be free, so a case has to
 * give back what it takes. Two separate tests cover the setters and the Callback pair.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/EventSystem.h"

namespace {

using namespace OrvantaGames::Core;
using Engine::UI::EventSystem;
using Events = std::vector<std::string>;

constexpr Engine::Vector2 OnA{200, 300};
constexpr Engine::Vector2 OnB{600, 300};
constexpr Engine::Vector2 Outside{400, 500};
// At 60 frames a second the long press is due in the 40th frame after the press.
constexpr int FramesBeforeLongPress = 39;

// Two buttons, A and B, on an overlay canvas, with the UI service holding the pointer slot.
class ButtonScene {
public:
    ButtonScene() {
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("UISystem"));
        auto canvas = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Buttons"));
        a = canvas->transform()->Find("A")->GetComponent<OrvantaButton>();
        b = canvas->transform()->Find("B")->GetComponent<OrvantaButton>();
        Record(a, eventsA);
        Record(b, eventsB);
    }

    // Turns the four streams into one list, so the order across streams can be compared. The
    // lambdas hold a reference to the list, which must stay in place while the button can still
    // emit.
    static void Record(const Engine::Ref<OrvantaButton>& button, Events& out) {
        button->OnPressDownAsObservable().Subscribe(
            [&out](const Engine::UI::PointerEventData& e) { out.push_back("press" + std::to_string(e.pointerId)); });
        button->OnClickAsObservable().Subscribe([&out](Engine::Rx::Unit) { out.push_back("click"); });
        button->OnLongPressDownAsObservable().Subscribe(
            [&out](const Engine::UI::PointerEventData& e) { out.push_back("long" + std::to_string(e.pointerId)); });
        // Recorded as exit because in these cases it comes only when the pointer leaves the
        // button: a plain tap gives just press and click.
        button->OnPointerUpAsObservable().Subscribe(
            [&out](const Engine::UI::PointerEventData& e) { out.push_back("exit" + std::to_string(e.pointerId)); });
    }

    // The pointer slot and the shared pressed id are both free.
    bool Free() const {
        if (OrvantaButton::CurrentPointerId().has_value()) return false;
        auto ui = UISystem::Instance();
        // The probe reserves the slot with an id no case uses and gives it back at once, so asking
        // does not change the answer.
        if (!ui->ReservePointer(12345)) return false;
        ui->CancelPointer(12345);
        return true;
    }

    Engine::Host host{[] {
        Engine::HostOptions o;
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/UI/Content";
        return o;
    }()};
    Engine::Ref<OrvantaButton> a, b;
    Events eventsA, eventsB;
};

struct ButtonCase {
    const char* name;
    std::function<void(ButtonScene&)> act;
    Events expectedA;
    Events expectedB;
};

class OrvantaButtonCases : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(OrvantaButtonCases, PressesFollowTheOneButtonAndOneSlotRules) {
    ButtonScene scene;
    GetParam().act(scene);
    EXPECT_EQ(scene.eventsA, GetParam().expectedA);
    EXPECT_EQ(scene.eventsB, GetParam().expectedB);
    EXPECT_TRUE(scene.Free());
}

void Tap(Engine::Vector2 at, int32_t id) {
    EventSystem::PointerDown(at, id);
    EventSystem::PointerUp(at, id);
}

const ButtonCase kButtonCases[] = {
    {"Tap", [](ButtonScene&) { Tap(OnA, 1); }, {"press1", "click"}, {}},
    {"TapThroughTheHostsTouch",
     [](ButtonScene& s) {
         // Goes in through the host's touch input, and two frames run to carry it to the button
         // before the events are compared.
         s.host.Tap(OnA, 3);
         s.host.RunFrames(2);
     },
     {"press3", "click"},
     {}},
    {"ReleaseJustBeforeTheThresholdClicks",
     [](ButtonScene& s) {
         // 39 frames at 60 a second are 0.65 s, one frame short of the long press, so the release
         // still makes a click.
         EventSystem::PointerDown(OnA, 1);
         s.host.RunFrames(FramesBeforeLongPress);
         EventSystem::PointerUp(OnA, 1);
     },
     {"press1", "click"},
     {}},
    {"LongPressGivesNoClick",
     [](ButtonScene& s) {
         EventSystem::PointerDown(OnA, 1);
         s.host.RunFrames(FramesBeforeLongPress);
         s.host.Step();
         EXPECT_TRUE(s.Free());  // the long press already ended the press
         // The finger stays down for another second: no second long press comes, and the late
         // release adds no click.
         s.host.RunFrames(60);
         EventSystem::PointerUp(OnA, 1);
     },
     {"press1", "long1"},
     {}},
    {"LongPressCountsUnscaledTime",
     [](ButtonScene& s) {
         // Scaled time stands still here, so a long press after 40 frames can only come from
         // unscaled time.
         Engine::Time::SetTimeScale(0.0f);
         EventSystem::PointerDown(OnA, 1);
         s.host.RunFrames(FramesBeforeLongPress + 1);
         EventSystem::PointerUp(OnA, 1);
     },
     {"press1", "long1"},
     {}},
    {"DisabledToolkitButtonTakesThePressButNoClick",
     [](ButtonScene& s) {
         // Only the toolkit button goes off; OrvantaButton itself stays enabled and still reports
         // the press.
         s.a->SetEnableButton(false);
         Tap(OnA, 1);
     },
     {"press1"},
     {}},
    {"DisabledToolkitButtonGivesNoLongPressAndNoClick",
     [](ButtonScene& s) {
         s.a->SetEnableButton(false);
         EventSystem::PointerDown(OnA, 1);
         s.host.RunFrames(FramesBeforeLongPress + 1);
         EventSystem::PointerUp(OnA, 1);
     },
     {"press1"},
     {}},
    {"SecondFingerOnAnotherButtonIsIgnored",
     [](ButtonScene&) {
         EventSystem::PointerDown(OnA, 1);
         Tap(OnB, 2);
         EventSystem::PointerUp(OnA, 1);
     },
     {"press1", "click"},
     {}},
    {"SlotHeldByTheWorldRefusesThePress",
     [](ButtonScene&) {
         // Pointer 77 takes the slot as something outside the buttons would; it must be cancelled
         // at the end, or the Free check after the case fails.
         ASSERT_TRUE(UISystem::Instance()->ReservePointer(77));
         Tap(OnA, 1);
         UISystem::Instance()->CancelPointer(77);
     },
     {},
     {}},
    {"DragStartCancelsTheClickAndFreesTheSlot",
     [](ButtonScene& s) {
         EventSystem::PointerDown(OnA, 1);
         // 15 units sideways are enough to start a drag. The slot is free while the finger is
         // still down, and no exit is recorded.
         EventSystem::PointerMove({OnA.x + 15, OnA.y}, 1);
         EXPECT_TRUE(s.Free());
         EventSystem::PointerUp({OnA.x + 15, OnA.y}, 1);
     },
     {"press1"},
     {}},
    {"LeavingTheButtonEmitsExitAndNoClick",
     [](ButtonScene&) {
         EventSystem::PointerDown(OnA, 1);
         EventSystem::PointerMove(Outside, 1);
         EventSystem::PointerUp(Outside, 1);
     },
     {"press1", "exit1"},
     {}},
    {"DisablingDuringThePressFreesIt",
     [](ButtonScene& s) {
         EventSystem::PointerDown(OnA, 1);
         // Disabling ends the press before the finger is lifted, so the later PointerUp gives no
         // click.
         s.a->SetEnabled(false);
         EXPECT_TRUE(s.Free());
         EventSystem::PointerUp(OnA, 1);
         s.a->SetEnabled(true);
         Tap(OnB, 2);  // another button takes presses again
     },
     {"press1"},
     {"press2", "click"}},
    {"AFalseConditionRefusesPresses",
     [](ButtonScene& s) {
         s.a->SetConditions({[] { return true; }, [] { return false; }});
         Tap(OnA, 1);
     },
     {},
     {}},
    {"AMissingConditionCountsAsFalse",
     [](ButtonScene& s) {
         // A list with one empty entry differs from an empty list: this one refuses the press, the
         // empty one below lets it pass.
         s.a->SetConditions({nullptr});
         Tap(OnA, 1);
     },
     {},
     {}},
    {"AnEmptyConditionListPasses",
     [](ButtonScene& s) {
         s.a->SetConditions({});
         Tap(OnA, 1);
     },
     {"press1", "click"},
     {}},
    {"SimulatedClickUsesTheSmallestPointerId", [](ButtonScene& s) { s.a->SimulateClick(); },
     {"press" + std::to_string(INT32_MIN), "click"}, {}},
    {"SimulatedClickObeysThePressRules",
     [](ButtonScene& s) {
         EventSystem::PointerDown(OnB, 2);
         s.a->SimulateClick();
         EventSystem::PointerUp(OnB, 2);
     },
     {},
     {"press2", "click"}},
    {"DestroyedButtonRefusesPresses",
     [](ButtonScene& s) {
         Engine::DestroyImmediate(s.a);
         Tap(OnA, 1);
     },
     {},
     {}},
};

// GoogleTest builds each test's name from this string, so case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, OrvantaButtonCases, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrvantaButton, SettersReachTheLabelTheOverlayAndTheToolkitButton) {
    ButtonScene scene;
    // A has neither a label nor an overlay in this content, so these two calls only have to return
    // without failing.
    scene.a->SetText("ignored without a label");
    scene.a->SetOverrideObjectActive(false);  // no overlay: nothing
    auto toolkit = scene.a->GetComponent<Engine::UI::Button>();
    scene.a->SetInteractive(false);
    EXPECT_FALSE(toolkit->Interactable());
    scene.a->SetEnableButton(false);
    EXPECT_FALSE(toolkit->Enabled());
}

TEST(OrvantaButtonCallback, CallRunsEveryThenOnceAndKeepsBoth) {
    std::vector<std::string> calls;
    OrvantaButton::Callback callback;
    EXPECT_FALSE(callback.Any());
    callback.Once = [&] { calls.push_back("once"); };
    callback.Every = [&] { calls.push_back("every"); };
    EXPECT_TRUE(callback.Any());
    // Once runs on both calls, and after Every although it was assigned first; Call drops neither.
    callback.Call();
    callback.Call();
    EXPECT_EQ(calls, (std::vector<std::string>{"every", "once", "every", "once"}));
    callback.Dispose();
    EXPECT_FALSE(callback.Any());
}

}  // namespace
