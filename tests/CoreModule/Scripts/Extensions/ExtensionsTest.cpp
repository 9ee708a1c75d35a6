/*
 * Exercises the static helpers of Extensions against a live engine host: switching objects on and
 * off, null and empty tests, layer changes, number text, calling functions that may be empty, and
 * tying a disposable to a token. Every test runs on the ExtensionsTest fixture, whose host exists
 * before the test body creates its objects. A Switches component often serves as the probe: it
 * sits on an object, and its counters or enabled flag show what a call did to that object. Results
 * are read right after the call, as no test here steps a frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/UI/RectTransform.h"

namespace {

using OrvantaGames::Core::Extensions;

// Counts its enable and disable callbacks, which follow every real change of the active flag.
class Switches : public Engine::Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ExtensionsTest : public ::testing::Test {
protected:
    // No test names the host, but as a fixture member it is built before the body runs and
    // outlives the references held in the body's locals.
    Engine::Host host;
};

TEST_F(ExtensionsTest, ChangeActiveSwitchesOnlyWhenTheOwnFlagDiffers) {
    auto parent = Engine::GameObject::Create("parent");
    auto child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto probe = child->AddComponent<Switches>();
    parent->SetActive(false);
    // Adding the component and hiding the parent may already have fired callbacks, so counting
    // starts afresh here.
    probe->enables = probe->disables = 0;

    // Already on, though hidden by the parent: nothing happens.
    EXPECT_TRUE(Extensions::ChangeActive(child, true));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    EXPECT_FALSE(Extensions::ChangeActive(child, false));
    EXPECT_FALSE(child->ActiveSelf());
    parent->SetActive(true);
    // The child's own flag is off by now, so showing the parent again must not enable the probe.
    EXPECT_EQ(probe->enables, 0);

    // The first call flips the own flag under a visible parent and gives the one enable. The
    // second finds the flag already set, so the count stays at 1.
    EXPECT_TRUE(Extensions::ChangeActive(child, true));
    EXPECT_TRUE(Extensions::ChangeActive(child, true));
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(probe->disables, 0);
}

TEST_F(ExtensionsTest, ChangeActiveOnAComponentSwitchesItsWholeObject) {
    auto object = Engine::GameObject::Create("object");
    auto probe = object->AddComponent<Switches>();
    Extensions::ChangeActive(Engine::Ref<Engine::Component>(probe), false);
    EXPECT_FALSE(object->ActiveSelf());
    // The object goes off, while the component's own enabled flag stays set.
    EXPECT_TRUE(probe->Enabled());
}

TEST_F(ExtensionsTest, TryChangeActiveIgnoresMissingAndDestroyedSubjects) {
    auto object = Engine::GameObject::Create("object");
    auto probe = object->AddComponent<Switches>();
    Engine::DestroyImmediate(object);
    // Both references still point at something destroyed, which is a different case from the empty
    // Ref tried below. The Try form has to accept either.
    EXPECT_NO_THROW(Extensions::TryChangeActive(object, false));
    EXPECT_NO_THROW(Extensions::TryChangeActive(Engine::Ref<Engine::Component>(probe), false));
    EXPECT_NO_THROW(Extensions::TryChangeActive(Engine::Ref<Engine::GameObject>(), true));
    // The plain form throws for the same destroyed object that the Try form ignored.
    EXPECT_THROW(Extensions::ChangeActive(object, true), Engine::NullReferenceException);

    auto alive = Engine::GameObject::Create("alive");
    Extensions::TryChangeActive(alive, false);
    EXPECT_FALSE(alive->ActiveSelf());
}

TEST_F(ExtensionsTest, IsNullOrEmptyTellsMissingAndEmptyFromBlank) {
    const char* none = nullptr;
    const std::string* noText = nullptr;
    const std::vector<int>* noList = nullptr;
    std::shared_ptr<std::vector<std::string>> noShared;
    std::string blank = " ";
    const std::vector<std::string> emptyTexts;
    const std::vector<std::string> oneText{""};

    EXPECT_TRUE(Extensions::IsNullOrEmpty(none));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(""));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(std::string()));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(noText));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(blank));
    // A pointer to text is judged by the text it points to; one blank has length 1 and so is not
    // empty.
    EXPECT_FALSE(Extensions::IsNullOrEmpty(&blank));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(" "));

    EXPECT_TRUE(Extensions::IsNullOrEmpty(noList));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(noShared));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(emptyTexts));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(std::vector<int>()));
    // A list with one element has size 1 and counts as filled, directly or behind a shared
    // pointer.
    EXPECT_FALSE(Extensions::IsNullOrEmpty(oneText));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(std::make_shared<std::vector<std::string>>(oneText)));
}

TEST_F(ExtensionsTest, LayoutRectIsTheTransformOnlyWhenItIsALayoutRectangle) {
    auto plain = Engine::GameObject::Create("plain")->AddComponent<Switches>();
    EXPECT_FALSE(Extensions::layoutRect(plain));

    auto uiObject = Engine::GameObject::Create("ui");
    auto rect = uiObject->AddComponent<Engine::UI::RectTransform>();
    auto onUi = uiObject->AddComponent<Switches>();
    EXPECT_EQ(Extensions::layoutRect(onUi), rect);
    // An empty component reference gives an empty result here, not an exception.
    EXPECT_FALSE(Extensions::layoutRect(Engine::Ref<Engine::Component>()));
}

TEST_F(ExtensionsTest, AliveTestsFollowDestruction) {
    auto object = Engine::GameObject::Create("object");
    EXPECT_TRUE(Extensions::ExistsAlive(object));
    EXPECT_FALSE(Extensions::IsNullOrDestroyed(object));
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(Extensions::ExistsAlive(object));
    EXPECT_TRUE(Extensions::IsNullOrDestroyed(object));
    EXPECT_TRUE(Extensions::IsNullOrDestroyed(Engine::Ref<Engine::GameObject>()));
}

TEST_F(ExtensionsTest, SetLayerCoversTheSubTree) {
    // root -> a -> a1, root -> b
    auto root = Engine::GameObject::Create("root");
    auto a = Engine::GameObject::Create("a");
    auto a1 = Engine::GameObject::Create("a1");
    auto b = Engine::GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    b->transform()->SetParent(root->transform());
    // Reads the layers anew on each call, in the order root, a, a1, b.
    auto layers = [&] { return std::vector<int32_t>{root->Layer(), a->Layer(), a1->Layer(), b->Layer()}; };

    Extensions::SetLayer(root, 5);
    EXPECT_EQ(layers(), (std::vector<int32_t>{5, 5, 5, 5}));
    // The transform form changes the descendants but not the root itself: 5, 5, 5, 5 becomes 5, 8,
    // 8, 8.
    Extensions::SetLayer(root->transform(), 8);
    EXPECT_EQ(layers(), (std::vector<int32_t>{5, 8, 8, 8}));
}

TEST_F(ExtensionsTest, ToCommaTextGroupsThousands) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // Groups of three count from the right and the sign takes no part, so -999 gets no comma. The
    // minimum is the hard case: its magnitude is one more than the largest int64_t, so it cannot
    // simply be negated.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extensions::ToCommaText(c.value), c.text) << c.value;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int and the minus sign is
    // not part of a literal.
    EXPECT_EQ(Extensions::ToCommaText(int32_t{-2147483647 - 1}), "-2,147,483,648");
}

TEST_F(ExtensionsTest, CallIsSafeOnMissingFunctions) {
    int calls = 0;
    Extensions::Call(std::function<void()>([&] { ++calls; }));
    Extensions::Call(std::function<void()>());
    EXPECT_EQ(calls, 1);
    // With nothing to call, the result is the default of the return type: false for bool, 0 for
    // int.
    EXPECT_FALSE(Extensions::Call(std::function<bool()>()));
    EXPECT_EQ(Extensions::Call(std::function<int()>()), 0);
    EXPECT_TRUE(Extensions::Call(std::function<bool()>([] { return true; })));
}

TEST_F(ExtensionsTest, RegisterToDisposesTheItemWhenTheTokenIsCancelled) {
    int disposed = 0;
    Engine::CancellationTokenSource source;
    auto item = Engine::Disposable::Create([&] { ++disposed; });
    // The item itself comes back, so the call can be chained onto its creation.
    EXPECT_EQ(Extensions::RegisterTo(item, source.Token()), item);
    EXPECT_EQ(disposed, 0);
    source.Cancel();
    EXPECT_EQ(disposed, 1);

    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // This token was cancelled before the registration, so the item is disposed within the call
    // and the count goes from 1 to 2.
    Extensions::RegisterTo(Engine::Disposable::Create([&] { ++disposed; }), cancelled.Token());
    EXPECT_EQ(disposed, 2);
}

}  // namespace
