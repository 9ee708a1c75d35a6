/*
 * Checks which objects EventSystem finds under a point, in what order, and who receives a press
 * and its release. The helpers build canvases and images that overlap around (400, 300), and Hits
 * lists the names from topmost to bottom. The sorting tests change one order or flag and read the
 * list again, without running a frame. The last test sends pointer events to a button and records
 * what its subscribers receive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace Engine::UI;

// Overlay canvases of 800 × 600 centred on the screen, and full-size images on them.
class EventSystemTest : public ::testing::Test {
protected:
    // A root canvas is centred on (400, 300) and so covers 0 to 800 by 0 to 600. The order is set
    // on a nested canvas too, but counts there only once override sorting is on.
    Engine::Ref<Canvas> MakeCanvas(const std::string& name, int32_t order, Engine::Ref<Engine::Transform> parent = nullptr) {
        auto object = Engine::GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({800, 600});
        if (parent) {
            rect->SetParent(parent, false);
        } else {
            rect->SetLocalPosition({400, 300, 0});
        }
        auto canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }

    // The image lands centred on its parent, so smaller sizes still cover the default probe point.
    // The size matters just to tests that need a point outside it.
    Engine::Ref<Image> MakeImage(const std::string& name, Engine::Ref<Engine::Transform> parent, Engine::Vector2 size = {800, 600}) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<RectTransform>()->SetSizeDelta(size);
        object->transform()->SetParent(parent, false);
        return object->AddComponent<Image>();
    }

    std::vector<std::string> Hits(Engine::Vector2 at = {400, 300}) {
        std::vector<std::string> names;
        for (auto& g : EventSystem::RaycastAll(at)) names.push_back(g->Name());
        return names;
    }

    Engine::Host host;
};

TEST_F(EventSystemTest, TopmostIsByCanvasOrderThenHierarchyOrder) {
    auto back = MakeCanvas("back", -10);
    auto front = MakeCanvas("front", 5);
    auto a = MakeImage("a", front->transform());
    auto b = MakeImage("b", front->transform());
    auto child = MakeImage("a-child", a->transform());
    auto low = MakeImage("low", back->transform());
    // The hierarchy is walked depth first and later entries lie on top: a, a-child, b. So b wins
    // although a-child was created after it, and low comes last because its canvas has order -10
    // against 5.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"b", "a-child", "a", "low"}));
    // As first sibling, b is now walked before a, so a and its child both move above it.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(Hits(), (std::vector<std::string>{"a-child", "a", "b", "low"}));
    // The point (10, 10) lies inside the four full-size images, while x = 900 is beyond their
    // right edge at 800.
    EXPECT_TRUE(Hits({10, 10}).size() == 4u);
    EXPECT_TRUE(Hits({900, 10}).empty());
}

TEST_F(EventSystemTest, NestedCanvasSortsWithItsParentUnlessItOverrides) {
    auto root = MakeCanvas("root", 0);
    auto nested = MakeCanvas("nested", 100, root->transform());
    auto inNested = MakeImage("in-nested", nested->transform());
    auto later = MakeImage("later", root->transform());
    // The nested canvas's order of 100 is ignored so far. It sorts at its place among root's
    // children, below the later sibling.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"later", "in-nested"}));
    nested->SetOverrideSorting(true);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"in-nested", "later"}));
    EXPECT_EQ(nested->EffectiveSortingOrder(), 100);
    // Overriding the sorting does not make it a root: it still has a canvas above it, and
    // RootCanvas still finds that one.
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), root);
}

// Each image covers the probed point and is left out for a different reason: raycast target off,
// component disabled, object inactive, blocked by its group, or no canvas above it. RaycastAll
// returns every hit and not just the topmost, so one wrongly accepted would appear beside kept.
TEST_F(EventSystemTest, SkipsTargetsThatTakeNoPointer) {
    auto canvas = MakeCanvas("c", 0);
    auto off = MakeImage("off", canvas->transform());
    off->SetRaycastTarget(false);
    auto disabled = MakeImage("disabled", canvas->transform());
    disabled->SetEnabled(false);
    auto hidden = MakeImage("hidden", canvas->transform());
    hidden->gameObject()->SetActive(false);
    auto grouped = MakeImage("grouped", canvas->transform());
    grouped->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    auto kept = MakeImage("kept", canvas->transform());
    auto noCanvas = Engine::GameObject::Create("loose");
    noCanvas->AddComponent<RectTransform>()->SetLocalPosition({400, 300, 0});
    noCanvas->AddComponent<Image>();
    EXPECT_EQ(Hits(), (std::vector<std::string>{"kept"}));
}

TEST_F(EventSystemTest, PressGoesToTheNearestHandlerAndReleaseToTheObjectThatTookIt) {
    auto canvas = MakeCanvas("c", 0);
    auto buttonImage = MakeImage("button", canvas->transform(), {100, 100});
    auto button = buttonImage->gameObject()->AddComponent<Button>();
    auto label = MakeImage("label", buttonImage->transform(), {50, 50});
    std::vector<std::string> events;
    button->PointerDownEvent().Subscribe([&](const PointerEventData& e) {
        events.push_back("down " + std::to_string(e.pointerId) + " " + e.target->Name());
    });
    button->PointerUpEvent().Subscribe([&](const PointerEventData& e) {
        events.push_back("up " + std::to_string(e.pointerId) + " at " + std::to_string(static_cast<int>(e.position.x)));
    });

    // The topmost hit is the label, which has no handler. The search climbs to its parent, and
    // both the return value and the target in the event name the button.
    EXPECT_EQ(EventSystem::PointerDown({400, 300}, 3), button->gameObject());
    EXPECT_EQ(EventSystem::PressedObject(3), button->gameObject());
    // The release happens well outside the 100 x 100 button. It still goes to the object that
    // pointer 3 pressed, and carries the position where it was released.
    EventSystem::PointerUp({10, 10}, 3);
    EventSystem::PointerUp({10, 10}, 3);  // not down any more: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"down 3 button", "up 3 at 10"}));

    EXPECT_FALSE(EventSystem::PointerDown({10, 10}));  // only the canvas area, no target
    // The image and label still lie under the pointer, but a disabled button must receive neither
    // the press nor the release.
    button->SetEnabled(false);
    events.clear();
    EventSystem::PointerDown({400, 300});
    EventSystem::PointerUp({400, 300});
    EXPECT_TRUE(events.empty());
}

}  // namespace
