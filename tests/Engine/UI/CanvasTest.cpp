/*
 * Checks how adding and removing a nested Canvas at run time changes the hit order, and that a
 * copied object keeps its canvas's shader channels. The elements are stacked on one point, so the
 * list returned by Hits shows their sorting alone. A component passed to Destroy stays until the
 * frame ends, so the order is read again after host.Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerRaycaster.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace Engine::UI;

class CanvasTest : public ::testing::Test {
protected:
    // An element without a parent is centred on (400, 300), the point that Hits probes. A child is
    // attached without an offset of its own, so it covers the same point.
    Engine::Ref<Engine::GameObject> MakeElement(const std::string& name, Engine::Ref<Engine::Transform> parent) {
        auto object = Engine::GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({800, 600});
        if (parent) rect->SetParent(parent, false);
        else rect->SetLocalPosition({400, 300, 0});
        object->AddComponent<Image>();
        return object;
    }

    std::vector<std::string> Hits() {
        std::vector<std::string> names;
        for (auto& g : EventSystem::RaycastAll({400, 300})) names.push_back(g->Name());
        return names;
    }

    Engine::Host host;
};

TEST_F(CanvasTest, CanvasAddedAtRunTimeLiftsAnElementUntilItIsRemoved) {
    auto low = MakeElement("low", nullptr);
    low->AddComponent<Canvas>()->SetSortingOrder(-300);
    auto high = MakeElement("high", nullptr);
    high->AddComponent<Canvas>()->SetSortingOrder(-200);
    auto target = MakeElement("target", low->transform());
    auto inner = MakeElement("inner", target->transform());
    // Order -200 puts high above the whole canvas of low at -300. Within that canvas a child lies
    // above its parent, which gives inner, target, low.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"high", "inner", "target", "low"}));

    EXPECT_EQ(Canvas::NearestInParents(inner->GetTransform()), low->GetComponent<Canvas>());
    auto lifted = target->AddComponent<Canvas>();
    // With the override, target sorts by its own -99 and rises above high at -200. It takes inner
    // along, because the nearest canvas above inner is now this one; low stays behind at -300.
    lifted->SetOverrideSorting(true);
    lifted->SetSortingOrder(-99);
    auto raycaster = target->AddComponent<PointerRaycaster>();
    EXPECT_EQ(Canvas::NearestInParents(inner->GetTransform()), lifted);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"inner", "target", "high", "low"}));

    Engine::Destroy(Engine::Ref<Engine::Object>(raycaster));
    Engine::Destroy(Engine::Ref<Engine::Object>(lifted));
    EXPECT_TRUE(target->GetComponent<Canvas>());  // removal waits for the end of the frame
    host.Step();
    EXPECT_FALSE(target->GetComponent<Canvas>());
    EXPECT_FALSE(target->GetComponent<PointerRaycaster>());
    // With its canvas gone, target belongs to low's canvas again, and the order is the one seen at
    // the start.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"high", "inner", "target", "low"}));
    EXPECT_FALSE(Canvas::NearestInParents(Engine::GameObject::Create("loose")->GetTransform()));
}

TEST_F(CanvasTest, ShaderChannelsAreCopiedWithTheCanvas) {
    auto source = MakeElement("source", nullptr);
    auto canvas = source->AddComponent<Canvas>();
    // The channels are a scoped enum, so they are combined as integers and cast back. The expected
    // 9 is both flags together; a copy that lost either bit would give another number.
    canvas->SetAdditionalShaderChannels(static_cast<ShaderChannels>(
        static_cast<int32_t>(ShaderChannels::TexCoord1) | static_cast<int32_t>(ShaderChannels::Normal)));
    auto copy = Engine::Instantiate(source);
    EXPECT_EQ(static_cast<int32_t>(copy->GetComponent<Canvas>()->AdditionalShaderChannels()), 9);
}

}  // namespace
