/*
 * Presses, moves and releases a pointer at chosen screen points, either straight through the
 * static EventSystem or as touches on the host, and checks what the element under the pointer
 * hears. A recorder on that element turns each event into its name plus the pointer id, so
 * comparing one list of strings checks kind, order and pointer together. The button and slider
 * tests count what those controls publish instead. Each test gets a fresh canvas and element from
 * the fixture, and a press has to come before its moves and release under the same id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Rx/Unit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"

namespace {

using namespace Engine::UI;

// Records every pointer event it gets, with the pointer id.
class PointerRecorder final : public Engine::Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IBeginDragHandler {
public:
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Add("exit", e); }
    void OnBeginDrag(const PointerEventData& e) override { Add("drag", e); }

    std::vector<std::string> events;

private:
    // Pointer 4 going down is stored as "down4".
    void Add(const char* what, const PointerEventData& e) { events.push_back(what + std::to_string(e.pointerId)); }
};

// An 800 x 600 overlay canvas on the screen with a 100 x 100 element at (400, 300).
class PointerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto canvasObject = Engine::GameObject::Create("canvas");
        auto canvasRect = canvasObject->AddComponent<RectTransform>();
        canvasRect->SetSizeDelta({800, 600});
        // The canvas is centred on its position, so it covers 0 to 800 by 0 to 600 and world
        // coordinates equal screen points.
        canvasRect->SetLocalPosition({400, 300, 0});
        canvasObject->AddComponent<Canvas>();
        element = Engine::GameObject::Create("element");
        element->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
        // With false the element keeps its local position of zero and lands on the canvas centre,
        // covering x 350 to 450 and y 250 to 350.
        element->transform()->SetParent(canvasObject->transform(), false);
        element->AddComponent<Image>();
        recorder = element->AddComponent<PointerRecorder>();
    }

    // Declared first, so it is built before the two Refs and destroyed after them.
    Engine::Host host;
    Engine::Ref<Engine::GameObject> element;
    Engine::Ref<PointerRecorder> recorder;
};

using Events = std::vector<std::string>;

TEST_F(PointerEventsTest, PressMoveAndReleaseRaiseTheirEventsInOrder) {
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> moves;
        Engine::Vector2 release;
        Events expected;
    };
    // All presses fall on (400, 300). A move to (406, 304) is about 7.2 away and still clicks,
    // while (415, 300) is 15 away and drags, which replaces the click. (500, 300) lies past the
    // element's edge at 450, so the exit comes before the drag, and no second exit follows the
    // release. In the last case no move is sent, so there is no drag, but the release off the
    // element gives no click either.
    const std::vector<Case> cases{
        {"tap", {}, {400, 300}, {"enter4", "down4", "up4", "click4", "exit4"}},
        {"small move stays a click", {{406, 304}}, {406, 304}, {"enter4", "down4", "up4", "click4", "exit4"}},
        {"move past the threshold drags", {{415, 300}}, {415, 300}, {"enter4", "down4", "drag4", "up4", "exit4"}},
        {"leave and release outside", {{500, 300}}, {500, 300}, {"enter4", "down4", "exit4", "drag4", "up4"}},
        {"leave and come back", {{500, 300}, {400, 300}}, {400, 300},
         {"enter4", "down4", "exit4", "drag4", "enter4", "up4", "exit4"}},
        {"release elsewhere without moving", {}, {10, 10}, {"enter4", "down4", "up4", "exit4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder serves all the cases, so the events of the previous one must go first.
        recorder->events.clear();
        EXPECT_EQ(EventSystem::PointerDown({400, 300}, 4), element);
        for (auto m : c.moves) EventSystem::PointerMove(m, 4);
        EventSystem::PointerUp(c.release, 4);
        EXPECT_EQ(recorder->events, c.expected);
        // The release forgets the pressed object, which lets the next case reuse id 4.
        EXPECT_FALSE(EventSystem::PressedObject(4));
    }
}

TEST_F(PointerEventsTest, TheHostsTouchesDriveTheEventsWithTheFingerAsPointerId) {
    host.Touch(2, {400, 300}, Engine::TouchPhase::Began);
    host.Step();
    EXPECT_EQ(recorder->events, (Events{"enter2", "down2"}));
    EXPECT_EQ(EventSystem::PressedObject(2), element);
    host.Step();  // stationary: nothing
    // 20 to the right is far enough to drag but still inside the element, so the exit waits for
    // the release.
    host.Touch(2, {420, 300}, Engine::TouchPhase::Moved);
    host.Step();
    host.Touch(2, {420, 300}, Engine::TouchPhase::Ended);
    host.Step();
    EXPECT_EQ(recorder->events, (Events{"enter2", "down2", "drag2", "up2", "exit2"}));

    recorder->events.clear();
    host.Tap({400, 300}, 0);
    host.RunFrames(2);
    EXPECT_EQ(recorder->events, (Events{"enter0", "down0", "up0", "click0", "exit0"}));
}

TEST_F(PointerEventsTest, TwoPointersAreFollowedApart) {
    EventSystem::PointerDown({400, 300}, 1);
    EventSystem::PointerDown({400, 300}, 2);
    EventSystem::PointerUp({10, 10}, 1);
    EventSystem::PointerUp({400, 300}, 2);
    // Pointer 1 lets go off the element and gets no click; pointer 2, pressed on the same object,
    // still gets its own.
    EXPECT_EQ(recorder->events, (Events{"enter1", "down1", "enter2", "down2", "up1", "exit1", "up2", "click2", "exit2"}));
}

TEST_F(PointerEventsTest, ADisabledHandlerHearsNothing) {
    // Only the recorder is disabled; the element and its image stay under the pointer.
    recorder->SetEnabled(false);
    EventSystem::PointerDown({400, 300}, 0);
    EventSystem::PointerUp({400, 300}, 0);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(PointerEventsTest, AHandlerThatDestroysItsObjectGetsNothingMore) {
    EventSystem::PointerDown({400, 300}, 0);
    // The object goes between press and release, so PointerUp has to cope with a pressed object
    // that no longer exists. The recorder's Ref then tests false, and its list can't be read any
    // more.
    Engine::DestroyImmediate(element);
    EventSystem::PointerUp({400, 300}, 0);
    EXPECT_FALSE(recorder);
}

TEST_F(PointerEventsTest, TheToolkitButtonClicksOnlyWhileInteractable) {
    auto button = element->AddComponent<Button>();
    int clicks = 0;
    // The returned subscription is dropped, yet the first click is counted: letting go of it does
    // not unsubscribe.
    button->OnClick().Subscribe([&](Engine::Rx::Unit) { ++clicks; });
    EventSystem::PointerDown({400, 300});
    EventSystem::PointerUp({400, 300});
    button->SetInteractable(false);
    EventSystem::PointerDown({400, 300});
    EventSystem::PointerUp({400, 300});
    // Made interactable again so that the third press tests the disabled component alone.
    button->SetInteractable(true);
    button->SetEnabled(false);
    EventSystem::PointerDown({400, 300});
    EventSystem::PointerUp({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ASyntheticEventCarriesOnlyItsPointerId) {
    PointerEventData e = EventSystem::NewPointerEvent(INT32_MIN);
    EXPECT_EQ(e.pointerId, INT32_MIN);
    EXPECT_FALSE(e.target);
}

TEST_F(PointerEventsTest, APressOnASliderSetsItsValueFromWhereItFalls) {
    // The element spans x 350 to 450; its image is the slider's child, as a track would be.
    auto sliderObject = Engine::GameObject::Create("slider");
    sliderObject->AddComponent<RectTransform>()->SetSizeDelta({100, 20});
    // The canvas is read as the element's parent here, so this must come before the next line,
    // which makes the slider that parent.
    sliderObject->transform()->SetParent(element->transform()->Parent(), false);
    element->transform()->SetParent(sliderObject->transform(), false);
    Engine::DestroyImmediate(recorder);  // the slider takes the press, not the recorder
    auto slider = sliderObject->AddComponent<Slider>();
    slider->SetMaxValue(2.0f);
    std::vector<float> seen;
    auto subscription = slider->OnValueChanged().Subscribe([&](float v) { seen.push_back(v); });
    // The value is the distance from the left edge over the width, times the maximum of 2: x 375
    // gives 25 / 100 * 2 = 0.5, 449 gives 1.98 and 350 gives 0.
    for (float x : {375.0f, 375.0f, 449.0f, 350.0f}) {
        EventSystem::PointerDown({x, 300}, 0);
        EventSystem::PointerUp({x, 300}, 0);
    }
    // Were this press taken, x 400 would add a fourth value, 1.0.
    slider->SetInteractable(false);
    EventSystem::PointerDown({400, 300}, 0);
    EventSystem::PointerUp({400, 300}, 0);
    ASSERT_EQ(seen.size(), 3u);  // the second press at the same point changes nothing
    EXPECT_FLOAT_EQ(seen[0], 0.5f);
    EXPECT_FLOAT_EQ(seen[1], 1.98f);
    EXPECT_FLOAT_EQ(seen[2], 0.0f);
    subscription.Dispose();
}

}  // namespace
