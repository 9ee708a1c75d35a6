/*
 * Exercises three pickers that step through a list of choices by button clicks: over images that
 * are switched on and off, over sprites shown in one image, and over plain game objects. Each test
 * builds a picker and its buttons, fills the picker's fields by name through DesignerFields and
 * then calls Setup, which must come after the fields are set. Simulated clicks then move the
 * index, and the test compares it with what is visible. The fixture's host exists before any
 * object is created.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/UI/ImageSelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SimpleObjectPicker.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using OrvantaGames::Core::ImageSelectionPicker;
using OrvantaGames::Core::OrvantaButton;
using OrvantaGames::Core::SelectionPicker;
using OrvantaGames::Core::SimpleObjectPicker;
using Testing::DesignerFields;

class PickersTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the host is already in place when the first
    // object is created.
    PickersTest() { Engine::GameObject::Create("ui")->AddComponent<OrvantaGames::Core::UISystem>(); }

    static Engine::Ref<OrvantaButton> MakeButton(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<OrvantaButton>();
    }
    static std::vector<Engine::Ref<Engine::GameObject>> MakeObjects(int count) {
        std::vector<Engine::Ref<Engine::GameObject>> out;
        for (int i = 0; i < count; ++i) out.push_back(Engine::GameObject::Create("choice" + std::to_string(i)));
        return out;
    }
    static std::vector<Engine::Object*> Pointers(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        std::vector<Engine::Object*> out;
        for (auto& o : objects) out.push_back(o.Get());
        return out;
    }
    // The indices of the active objects.
    static std::vector<int> Shown(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        std::vector<int> out;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->ActiveSelf()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    static std::vector<Engine::Ref<Engine::Sprite>> MakeSprites(int count) {
        std::vector<Engine::Ref<Engine::Sprite>> out;
        for (int i = 0; i < count; ++i) out.push_back(Engine::Sprite::Create({}, Engine::Rect(0, 0, 1, 1)));
        return out;
    }

    Engine::Host host;
};

TEST_F(PickersTest, ImageSelectionWrapsBothWaysAndShowsExactlyTheCurrentImage) {
    auto picker = Engine::GameObject::Create("picker")->AddComponent<ImageSelectionPicker>();
    auto images = MakeObjects(3);
    auto up = MakeButton("up");
    auto down = MakeButton("down");
    auto single = MakeButton("single");
    DesignerFields::SetRefs(*picker, "_images", Pointers(images));
    DesignerFields::SetRef(*picker, "_upButton", *up);
    DesignerFields::SetRef(*picker, "_downButton", *down);
    DesignerFields::SetRef(*picker, "_singleButton", *single);
    picker->Setup(3);
    EXPECT_EQ(picker->MaxIndex(), 2);
    // The button type has not been set yet, and its default shows the up and down buttons and
    // hides the single one.
    EXPECT_TRUE(up->Owner().ActiveSelf());
    EXPECT_FALSE(single->Owner().ActiveSelf());
    EXPECT_EQ(Shown(images), std::vector<int>{0});

    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        up->SimulateClick();
        seen.push_back(picker->CurrentIndex());
    }
    // Three steps up from 0 give 1 and 2 and then wrap to 0. One step down from there wraps the
    // other way, to the last index 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    down->SimulateClick();
    EXPECT_EQ(picker->CurrentIndex(), 2);
    EXPECT_EQ(Shown(images), std::vector<int>{2});

    // A second set-up replaces the subscriptions: one click steps once.
    DesignerFields::Set(*picker, "_buttonType", 1);
    // Setup also puts the index back to 0, so the click below leads to 1. Had the index stayed at
    // 2, the click would have wrapped to 0.
    picker->Setup(3);
    EXPECT_FALSE(up->Owner().ActiveSelf());
    EXPECT_TRUE(single->Owner().ActiveSelf());
    single->SimulateClick();
    EXPECT_EQ(picker->CurrentIndex(), 1);
}

TEST_F(PickersTest, ImageSelectionStepsOverItsCountAndShowsNothingWhereNoImageIs) {
    auto picker = Engine::GameObject::Create("picker")->AddComponent<ImageSelectionPicker>();
    auto images = MakeObjects(2);
    auto single = MakeButton("single");
    DesignerFields::SetRefs(*picker, "_images", Pointers(images));
    DesignerFields::SetRef(*picker, "_singleButton", *single);
    DesignerFields::Set(*picker, "_buttonType", 1);
    // The count of 4 decides the range, not the two images. Two clicks reach index 2, where no
    // image exists and nothing is shown; two more pass 3 and wrap to 0, where the first image
    // appears again.
    picker->Setup(4);
    single->SimulateClick();
    single->SimulateClick();
    EXPECT_EQ(picker->CurrentIndex(), 2);
    EXPECT_TRUE(Shown(images).empty());
    single->SimulateClick();
    single->SimulateClick();
    EXPECT_EQ(picker->CurrentIndex(), 0);
    EXPECT_EQ(Shown(images), std::vector<int>{0});
}

TEST_F(PickersTest, WithOneOrNoChoiceEveryPickerStaysAtZero) {
    // With a count of 1 a step wraps onto itself, and with 0 there is nothing to step to; in both
    // cases the index has to stay at 0.
    for (int count : {1, 0}) {
        SCOPED_TRACE(count);
        auto imagePicker = Engine::GameObject::Create("image")->AddComponent<ImageSelectionPicker>();
        auto up = MakeButton("up");
        auto down = MakeButton("down");
        DesignerFields::SetRef(*imagePicker, "_upButton", *up);
        DesignerFields::SetRef(*imagePicker, "_downButton", *down);
        imagePicker->Setup(count);

        auto spritePicker = Engine::GameObject::Create("sprite")->AddComponent<SelectionPicker>();
        auto spriteUp = MakeButton("spriteUp");
        auto spriteDown = MakeButton("spriteDown");
        DesignerFields::SetRef(*spritePicker, "_upButton", *spriteUp);
        DesignerFields::SetRef(*spritePicker, "_downButton", *spriteDown);
        spritePicker->Setup(MakeSprites(count), true, {});

        auto objectPicker = Engine::GameObject::Create("objects")->AddComponent<SimpleObjectPicker>();
        auto objects = MakeObjects(count);
        auto single = MakeButton("single");
        // For a count of 0 the list is left unset, so the picker has to cope with the field as it
        // was created.
        if (count > 0) DesignerFields::SetRefs(*objectPicker, "_gameObjects", Pointers(objects));
        DesignerFields::SetRef(*objectPicker, "_singleButton", *single);
        objectPicker->Setup(true);

        // Every button is clicked, wherever the pickers stand, and no click may move an index.
        for (auto& button : {up, down, spriteUp, spriteDown, single}) button->SimulateClick();
        EXPECT_EQ(imagePicker->CurrentIndex(), 0);
        EXPECT_EQ(spritePicker->CurrentIndex(), 0);
        EXPECT_EQ(objectPicker->CurrentIndex(), 0);
        // An empty list gives a highest index of -1 while the current index still reads 0. Code
        // that uses the index must therefore check the count first.
        EXPECT_EQ(objectPicker->MaxIndex(), count - 1);
    }
}

TEST_F(PickersTest, SelectionPickerWithATitleShowsItAndStepsOnlyForwardWithTheSingleButton) {
    auto picker = Engine::GameObject::Create("picker")->AddComponent<SelectionPicker>();
    auto image = Engine::GameObject::Create("image")->AddComponent<Engine::UI::Image>();
    auto title = Engine::GameObject::Create("title")->AddComponent<Engine::UI::Image>();
    auto up = MakeButton("up");
    auto single = MakeButton("single");
    DesignerFields::SetRef(*picker, "_image", *image);
    DesignerFields::SetRef(*picker, "_titleImage", *title);
    DesignerFields::SetRef(*picker, "_upButton", *up);
    DesignerFields::SetRef(*picker, "_singleButton", *single);
    auto sprites = MakeSprites(3);
    // The title is a sprite of its own, so the comparison below cannot pass by picking up one of
    // the choices.
    auto titleSprite = MakeSprites(1)[0];

    // A title sprite switches the picker to the single button: the up button is hidden and the
    // title image shown.
    picker->Setup(sprites, false, titleSprite);
    EXPECT_FALSE(up->Owner().ActiveSelf());
    EXPECT_TRUE(single->Owner().ActiveSelf());
    EXPECT_TRUE(title->Owner().ActiveSelf());
    EXPECT_EQ(title->GetSprite(), titleSprite);
    // Setup has hidden this button. It is switched on again so that the unchanged index shows that
    // its click is not connected, and not merely that a hidden button ignores clicks.
    up->Owner().SetActive(true);
    up->SimulateClick();
    EXPECT_EQ(picker->CurrentIndex(), 0);
    single->SimulateClick();
    EXPECT_EQ(picker->CurrentIndex(), 1);
    EXPECT_EQ(image->GetSprite(), sprites[1]);

    // Without a title the up and down buttons step; the missing down button is skipped.
    picker->Setup(sprites, false, {});
    EXPECT_FALSE(title->Owner().ActiveSelf());
    EXPECT_FALSE(single->Owner().ActiveSelf());
    EXPECT_TRUE(up->Owner().ActiveSelf());
    up->SimulateClick();
    up->SimulateClick();
    up->SimulateClick();
    // Three steps over three sprites come full circle: 0, 1, 2 and back to 0.
    EXPECT_EQ(picker->CurrentIndex(), 0);
    EXPECT_EQ(image->GetSprite(), sprites[0]);
}

TEST_F(PickersTest, AShuffledStartIsAnyChoiceAndTheShownChoiceMatchesIt) {
    std::set<int> starts;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        // A fixed seed for each round makes the starts repeatable, so this test gives the same
        // answer on every run although the start is random.
        Engine::Random::InitState(seed);
        auto picker = Engine::GameObject::Create("picker")->AddComponent<SimpleObjectPicker>();
        auto objects = MakeObjects(3);
        auto single = MakeButton("single");
        DesignerFields::SetRefs(*picker, "_gameObjects", Pointers(objects));
        DesignerFields::SetRef(*picker, "_singleButton", *single);
        picker->Setup(true);
        starts.insert(picker->CurrentIndex());
        // Exactly one object may be active, and it must be the one at the random start, not the
        // first in the list.
        EXPECT_EQ(Shown(objects), std::vector<int>{picker->CurrentIndex()});
    }
    // The set drops repeated starts, so equality means that each of the three choices came up at
    // least once in the 40 rounds and no index outside 0 to 2 did.
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
}

}  // namespace
