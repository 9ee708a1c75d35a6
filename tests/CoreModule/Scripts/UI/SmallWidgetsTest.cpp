/*
 * Checks the digit display, the money display, the world-to-screen tracer and the list scroller,
 * built in code with their designer fields filled by name. NumberParts assembles a digit display
 * and reads it back as strings, and the money test joins three of them to one presenter. Number
 * and money results are read right after the call, while the position of a followed target is read
 * after a host step or a manual update. The scroller is configured while inactive and examined
 * once it is switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/UI/GameMoneyPresenter.h"
#include "CoreModule/Scripts/UI/ImageNumber.h"
#include "CoreModule/Scripts/UI/OrvantaScroller.h"
#include "CoreModule/Scripts/UI/UITracer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using OrvantaGames::Core::GameMoneyPresenter;
using OrvantaGames::Core::ImageNumber;
using OrvantaGames::Core::UITracer;
using Testing::DesignerFields;

// An ImageNumber with its four groups (ones: 1 image, tens: 2, hundreds: 3, thousands: 4).
struct NumberParts {
    Engine::Ref<ImageNumber> number;
    std::vector<Engine::Ref<Engine::GameObject>> groups;              // ones, tens, hundreds, thousands
    std::vector<std::vector<Engine::Ref<Engine::UI::Image>>> images;  // per group, ones digit first
    std::vector<Engine::Ref<Engine::Sprite>> sprites;                 // 0 to 9

    // Builds the parts and hands them to the widget by field name. The ten sprites exist even if
    // withSprites is false; the widget just does not get them, so a test can supply them later.
    explicit NumberParts(bool withSprites = true, const char* name = "number") {
        number = Engine::GameObject::Create(name)->AddComponent<ImageNumber>();
        const char* groupFields[] = {"_onesPlaceObj", "_tensPlaceObj", "_onehundredsPlaceObj", "_onethousandsPlaceObj"};
        const char* imageFields[] = {"_onesPlaceImage", "_tensPlaceImages", "_onehundredsPlaceImages",
                                     "_onethousandsPlaceImages"};
        for (int g = 0; g < 4; ++g) {
            groups.push_back(Engine::GameObject::Create("group"));
            DesignerFields::SetRef(*number, groupFields[g], *groups.back());
            std::vector<Engine::Ref<Engine::UI::Image>> list;
            std::vector<Engine::Object*> pointers;
            // Group g has g + 1 images, so the hundreds group (g = 2) can show all three digits of
            // its number by itself.
            for (int i = 0; i <= g; ++i) {
                list.push_back(Engine::GameObject::Create("digit")->AddComponent<Engine::UI::Image>());
                pointers.push_back(list.back().Get());
            }
            // The ones field is a single reference while the other three are lists, hence the two
            // setters.
            if (g == 0) DesignerFields::SetRef(*number, imageFields[g], *list[0]);
            else DesignerFields::SetRefs(*number, imageFields[g], pointers);
            images.push_back(list);
        }
        std::vector<Engine::Object*> pointers;
        for (int d = 0; d < 10; ++d) {
            // The sprite is named after its digit, which is how Digits reads back what an image
            // shows.
            sprites.push_back(Engine::Sprite::Create({}, Engine::Rect(0, 0, 1, 1), {0.5f, 0.5f}, 100.0f, std::to_string(d)));
            pointers.push_back(sprites.back().Get());
        }
        if (withSprites) DesignerFields::SetRefs(*number, "_numberSprites", pointers);
    }

    // Which groups are active, as a string of 0 and 1 (ones first).
    std::string Groups() const {
        std::string out;
        for (auto& g : groups) out += g->ActiveSelf() ? '1' : '0';
        return out;
    }
    // The digits the group shows, ones first ('-' for an image showing nothing).
    std::string Digits(int group) const {
        // Reads the group's images whether or not the group is active, so Groups has to be checked
        // separately. The number 1234 reads as 4321.
        std::string out;
        for (auto& image : images[group]) {
            auto sprite = image->GetSprite();
            out += sprite && image->Enabled() ? sprite->Name() : "-";
        }
        return out;
    }
};

class SmallWidgetsTest : public ::testing::Test {
protected:
    Engine::Host host;
};

TEST_F(SmallWidgetsTest, ImageNumberShowsTheGroupOfItsLengthWithTheDigitsOnesFirst) {
    struct Case {
        int64_t number;
        const char* groups;
        int group;
        const char* digits;
    };
    // Both ends of the longer lengths are tried, as 99 and 100 differ in the group used. Zero
    // counts as one digit.
    const Case cases[] = {
        {0, "1000", 0, "0"},       {7, "1000", 0, "7"},       {10, "0100", 1, "01"},
        {99, "0100", 1, "99"},     {100, "0010", 2, "001"},   {999, "0010", 2, "999"},
        {1000, "0001", 3, "0001"}, {1234, "0001", 3, "4321"}, {9999, "0001", 3, "9999"},
    };
    // One widget takes the numbers in turn, so a longer number also has to switch off the group
    // used before it.
    NumberParts parts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        parts.number->SetNumber(c.number);
        EXPECT_EQ(parts.number->CurrentNumber(), c.number);
        EXPECT_EQ(parts.Groups(), c.groups);
        EXPECT_EQ(parts.Digits(c.group), c.digits);
    }
}

TEST_F(SmallWidgetsTest, ImageNumberIgnoresNumbersOutOfRangeAndShowsNothingWithoutSprites) {
    NumberParts parts;
    parts.number->SetNumber(42);
    // Five digits have no group and a negative number has no display; both calls leave 42 in
    // place.
    parts.number->SetNumber(10000);
    parts.number->SetNumber(-1);
    EXPECT_EQ(parts.number->CurrentNumber(), 42);
    EXPECT_EQ(parts.Digits(1), "24");

    NumberParts bare(false, "bare");
    bare.number->SetNumber(35);
    EXPECT_EQ(bare.Groups(), "0100");
    EXPECT_EQ(bare.Digits(1), "--");
    // Sprites are taken only while there are none; a short list leaves the later digits blank.
    bare.number->SetSpriteData({bare.sprites[0], bare.sprites[1], bare.sprites[2], bare.sprites[3]});
    bare.number->SetSpriteData(bare.sprites);
    bare.number->SetNumber(35);
    // The 3 has a sprite and the 5 has none. Had the second list replaced the first, this would
    // read 53.
    EXPECT_EQ(bare.Digits(1), "-3");
}

TEST_F(SmallWidgetsTest, MoneyPresenterShowsAtOnceOrAfterTheGainOrSpendWithTheDifference) {
    NumberParts counter(true, "counter"), spent(true, "spent"), gained(true, "gained");
    auto presenter = Engine::GameObject::Create("money")->AddComponent<GameMoneyPresenter>();
    DesignerFields::SetRef(*presenter, "_imageNumber", *counter.number);
    DesignerFields::SetRef(*presenter, "_consumptionImageNumber", *spent.number);
    DesignerFields::SetRef(*presenter, "_obtainImageNumber", *gained.number);

    EXPECT_TRUE(presenter->PlayUpdateReservedMoneyAsync(Engine::CancellationToken()).IsCompletedSuccessfully());
    presenter->SetMoney(120, true);
    EXPECT_EQ(presenter->CurrentNumber(), 120);

    // Passing false reserves the amount: the counter stays at 120 until the play, which puts the
    // difference 150 - 120 = 30 on the gain display and leaves the counter at 150.
    presenter->SetMoney(150, false);
    EXPECT_EQ(presenter->CurrentNumber(), 120);
    EXPECT_TRUE(presenter->PlayUpdateReservedMoneyAsync(Engine::CancellationToken()).IsCompletedSuccessfully());
    EXPECT_EQ(gained.number->CurrentNumber(), 30);
    EXPECT_EQ(presenter->CurrentNumber(), 150);

    // Reserving the amount already shown gives a difference of 0. The play still completes and
    // clears the reservation.
    presenter->SetMoney(150, false);
    EXPECT_TRUE(presenter->PlayUpdateReservedMoneyAsync(Engine::CancellationToken()).IsCompletedSuccessfully());
    EXPECT_EQ(spent.number->CurrentNumber(), 0);
    EXPECT_EQ(presenter->UpdateReserved(), false);

    presenter->SetMoney(100, false);
    // An immediate update drops the reservation of 100, so a later play cannot bring the old
    // amount back.
    presenter->SetMoney(90, true);
    EXPECT_FALSE(presenter->UpdateReserved());
    // Nothing is reserved here, so a cancelled token has to take precedence over the plain
    // completion of an empty reservation.
    EXPECT_TRUE(presenter->PlayUpdateReservedMoneyAsync(Engine::CancellationToken::Canceled()).IsCanceled());
}

// A main camera at the origin looking along +z over a 1080 x 1920 screen, and a traced
// element under a parent at the origin.
class UITracerTest : public SmallWidgetsTest {
protected:
    UITracerTest() {
        auto cameraObject = Engine::GameObject::Create("camera");
        // The tracer is not handed a camera in these tests; this tag marks the one it is to use.
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        auto parent = Engine::GameObject::Create("canvas");
        parent->AddComponent<Engine::UI::RectTransform>();
        auto element = Engine::GameObject::Create("element");
        rect = element->AddComponent<Engine::UI::RectTransform>();
        // With the parent at the origin, the expected anchored position is the screen point
        // itself, with no conversion.
        element->transform()->SetParent(parent->transform(), false);
        tracer = element->AddComponent<UITracer>();
    }
    Vector2 Position() const { return rect->AnchoredPosition(); }

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<UITracer> tracer;
};

TEST_F(UITracerTest, FollowsAWorldPointOrATargetAfterTheFramesUpdates) {
    // The camera's own projection supplies the expected value, so the test does not depend on the
    // field of view or the screen size.
    const Vector3 ahead = camera->WorldToScreenPoint({1, 2, 10});
    tracer->SetTarget(Vector3{1, 2, 10});
    host.Step();
    EXPECT_EQ(Position(), (Vector2{ahead.x, ahead.y}));

    auto target = Engine::GameObject::Create("target");
    target->transform()->SetPosition({1, 0, 10});
    // The target's (1, 0, 10) plus the world offset (0, 2, 0) is the point used above, so the
    // result differs just by the screen offset (5, -5).
    tracer->SetTarget(target->transform(), Vector3{0, 2, 0}, Vector2{5, -5});
    host.Step();
    EXPECT_EQ(Position(), (Vector2{ahead.x + 5, ahead.y - 5}));
    EXPECT_EQ(tracer->Offset2D(), (Vector3{5, -5, 0}));

    // In manual mode only ManualUpdate moves it.
    target->transform()->SetPosition({1, 0, 20});
    tracer->SetUpdateMode(UITracer::UpdateMode::ManualUpdate);
    host.Step();
    EXPECT_EQ(Position(), (Vector2{ahead.x + 5, ahead.y - 5}));
    // A delta of 0 still moves the element the whole way, so the move is not smoothed over time
    // here.
    tracer->ManualUpdate(0.0f);
    const Vector3 farther = camera->WorldToScreenPoint({1, 2, 20});
    EXPECT_EQ(Position(), (Vector2{farther.x + 5, farther.y - 5}));
}

TEST_F(UITracerTest, WithFrontOnlyAPointBehindTheCameraParksTheElement) {
    tracer->SetFrontOnly(true, {-300, -400});
    // The camera looks along +z, so z = -10 is behind it. The element goes to the given parking
    // position and follows again as soon as the point is in front.
    tracer->SetTarget(Vector3{0, 0, -10});
    host.Step();
    EXPECT_EQ(Position(), (Vector2{-300, -400}));
    tracer->SetTarget(Vector3{0, 0, 10});
    host.Step();
    const Vector3 ahead = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_EQ(Position(), (Vector2{ahead.x, ahead.y}));
}

TEST_F(UITracerTest, AClampAreaKeepsTheContentInside) {
    auto area = Engine::GameObject::Create("area")->AddComponent<Engine::UI::RectTransform>();
    area->SetSizeDelta({200, 100});
    area->SetAnchoredPosition({50, 0});
    tracer->SetClampArea(area);
    DesignerFields::Set(*tracer, "_contentRect", {{"x", -10}, {"y", -10}, {"width", 20}, {"height", 20}});
    // The area's rect is (-100, -50, 200, 100) at (50, 0): the content's centre stays within
    // x in [-50, 130] and y in [-50, 30].
    struct Case {
        Vector2 in, out;
    };
    // A point inside stays; the others pass the low x limit, both high limits and the low y limit.
    // The axes are limited separately: (0, -90) keeps its x.
    const Case cases[] = {{{0, 0}, {0, 0}}, {{-500, 0}, {-50, 0}}, {{500, 500}, {130, 30}}, {{0, -90}, {0, -50}}};
    for (const auto& c : cases) {
        EXPECT_EQ(UITracer::CalcClampedPosition(c.in, *area, Engine::Rect(-10, -10, 20, 20)), c.out);
    }
}

TEST_F(SmallWidgetsTest, ScrollerLaysOutItsContentOnItsAxisAndFillsItWithCopies) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        auto go = Engine::GameObject::Create("scroller");
        // The fields are filled while the object is inactive, so they are complete when it is
        // switched on below. The layout group is read straight after that, without a host step.
        go->SetActive(false);
        auto scrollRect = go->AddComponent<Engine::UI::ScrollRect>();
        auto content = Engine::GameObject::Create("content");
        content->AddComponent<Engine::UI::RectTransform>();
        auto scroller = go->AddComponent<OrvantaScroller>();
        DesignerFields::Set(*scroller, "_scrollDirection", direction);
        DesignerFields::SetRef(*scroller, "_scrollRect", *scrollRect);
        DesignerFields::SetRef(*scroller, "_contentArea", *content);
        // Sides left out count as 0, so the padding read back below has just the left 3 and the
        // top 4.
        DesignerFields::Set(*scroller, "_padding", {{"left", 3}, {"top", 4}});
        DesignerFields::Set(*scroller, "_controlChildWidth", true);
        go->SetActive(true);

        auto group = scroller->GetCurrentLayoutGroup();
        ASSERT_TRUE(group);
        EXPECT_EQ(static_cast<bool>(content->GetComponent<Engine::UI::HorizontalLayoutGroup>()), direction == 1);
        EXPECT_EQ(group->ChildAlignment(), direction == 1 ? Engine::UI::TextAnchor::MiddleLeft : Engine::UI::TextAnchor::UpperCenter);
        EXPECT_TRUE(group->ChildControlWidth());
        EXPECT_FALSE(group->ChildControlHeight());
        EXPECT_TRUE(group->ChildForceExpandWidth() && group->ChildForceExpandHeight());
        EXPECT_FALSE(group->ChildScaleWidth() || group->ChildScaleHeight());
        EXPECT_EQ(group->Padding(), (Engine::UI::RectOffset{3, 0, 4, 0}));
        EXPECT_EQ(scrollRect->Vertical(), direction == 0);
        EXPECT_EQ(scrollRect->Horizontal(), direction == 1);

        auto item = Engine::GameObject::Create("item");
        item->AddComponent<Engine::UI::RectTransform>();
        // The item is an inactive template: its copies have to be switched on while it stays off
        // itself.
        item->SetActive(false);
        scroller->Setup(item, 3);
        EXPECT_EQ(content->transform()->ChildCount(), 3u);
        EXPECT_TRUE(content->transform()->ChildAt(0).Owner().ActiveSelf());
        EXPECT_FALSE(item->ActiveSelf());
    }
}

}  // namespace
