/*
 * Checks the UI components' own state: materials, alpha, sprites, sliders, scroll positions and
 * creation by name. These tests build bare objects without a canvas and compare getters after
 * setters, and no frame is run. Where an object must disappear, DestroyImmediate is used so that
 * the effect can be read on the next line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Shader.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace {

using namespace Engine::UI;

class GraphicTest : public ::testing::Test {
protected:
    Engine::Host host;
};

TEST_F(GraphicTest, MaterialInstanceIsTheGraphicsOwnCopy) {
    auto shared = Engine::Material::Create(Engine::Shader::Find("UI/Default"), "Glow");
    shared->SetFloat("_Power", 1.0f);
    auto a = Engine::GameObject::Create("a")->AddComponent<Image>();
    auto b = Engine::GameObject::Create("b")->AddComponent<Image>();
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // The first request makes the copy and later requests return it, so changes made through it
    // add up instead of landing on separate copies.
    auto instance = a->GetMaterialInstance();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(a->GetMaterialInstance(), instance);
    EXPECT_EQ(instance->Name(), "Glow (Instance)");
    EXPECT_FLOAT_EQ(instance->GetFloat("_Power"), 1.0f);
    instance->SetFloat("_Power", 5.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Power"), 1.0f);
    // Asking for an instance on one graphic must not affect another that shares the material: b
    // still renders with the shared one.
    EXPECT_EQ(b->MaterialForRendering(), shared);
    // Assigning a material drops the instance, even when it is the same material as before. The
    // next request makes a new copy, so a reference held from earlier no longer belongs to the
    // graphic.
    a->SetMaterial(shared);
    EXPECT_NE(a->GetMaterialInstance(), instance);
}

TEST_F(GraphicTest, GraphicsWithoutMaterialShareTheDefaultOne) {
    auto a = Engine::GameObject::Create("a")->AddComponent<Text>();
    auto b = Engine::GameObject::Create("b")->AddComponent<RichTextLabel>();
    EXPECT_FALSE(a->GetMaterial());
    // Without a material of its own there is nothing to copy, so the request gives an empty
    // reference and does not create an instance of the default one.
    EXPECT_FALSE(a->GetMaterialInstance());
    EXPECT_EQ(a->MaterialForRendering(), b->MaterialForRendering());
    EXPECT_EQ(a->MaterialForRendering()->GetShader(), Engine::Shader::Find("UI/Default"));
    a->SetText("12");
    b->SetText("<b>34</b>");
    EXPECT_EQ(a->GetText(), "12");
    // The text is returned as it was set, with its markup still in place.
    EXPECT_EQ(b->GetText(), "<b>34</b>");
}

TEST_F(GraphicTest, EffectiveAlphaMultipliesTheEnabledGroupsAbove) {
    auto root = Engine::GameObject::Create("root");
    auto outer = root->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    auto object = Engine::GameObject::Create("image");
    object->transform()->SetParent(root->transform());
    auto inner = object->AddComponent<CanvasGroup>();
    inner->SetAlpha(2.0f);  // clamped
    auto image = object->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    EXPECT_FLOAT_EQ(inner->Alpha(), 1.0f);
    // The product of outer group, inner group and colour: 0.5 * 1 * 0.8 = 0.4. Unclamped, the
    // inner 2 would have given 0.8.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
    // A disabled group drops out of the product, which leaves 1 * 0.8.
    outer->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.8f);
}

TEST_F(GraphicTest, ImageSpritesFillAndNativeSize) {
    auto object = Engine::GameObject::Create("image");
    auto rect = object->AddComponent<RectTransform>();
    auto image = object->AddComponent<Image>();
    auto texture = Engine::Texture::Create(64, 32);
    auto whole = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 64, 32));
    auto part = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 16, 8));
    image->SetNativeSize();  // no sprite: nothing
    // The 100 x 100 is the size a new RectTransform starts with, so it shows that the call left
    // the rectangle alone.
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(100, 100));
    image->SetSprite(whole);
    image->SetNativeSize();
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(64, 32));
    // The override takes precedence over the assigned sprite, both as the active sprite and as the
    // source of the native size.
    image->SetOverrideSprite(part);
    EXPECT_EQ(image->ActiveSprite(), part);
    image->SetNativeSize();
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(16, 8));
    // Once the override is destroyed, the image must fall back to the assigned sprite instead of
    // keeping a dead reference.
    Engine::DestroyImmediate(Engine::Ref<Engine::Object>(part.Get()));
    EXPECT_EQ(image->ActiveSprite(), whole);

    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(GraphicTest, SliderKeepsItsValueInRangeAndScrollKeepsWhatItIsGiven) {
    auto object = Engine::GameObject::Create("widgets");
    auto slider = object->AddComponent<Slider>();
    slider->SetMaxValue(10.0f);
    slider->SetValue(12.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    // Lowering the maximum clamps the stored value again, so the value never has to be set anew to
    // come back into range.
    slider->SetMaxValue(4.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    slider->SetMinValue(2.0f);
    slider->SetValue(3.0f);
    // The normalized value is measured from the minimum: (3 - 2) / (4 - 2) = 0.5.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);

    auto scroll = object->AddComponent<ScrollRect>();
    EXPECT_EQ(scroll->NormalizedPosition(), Engine::Vector2(0, 1));
    // Unlike the slider, the scroll view does not clamp: positions beyond 0 to 1 are kept on
    // either side.
    scroll->SetNormalizedPosition({1.2f, -0.1f});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.2f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), -0.1f);
}

TEST_F(GraphicTest, SliderNotifiesEachChangeOfItsValueAndCompletesWhenDestroyed) {
    auto slider = Engine::GameObject::Create("slider")->AddComponent<Slider>();
    std::vector<float> seen;
    bool completed = false;
    auto subscription = slider->OnValueChanged().Subscribe([&](float v) { seen.push_back(v); }, [&] { completed = true; });
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);           // unchanged: nothing
    slider->SetValue(3.0f);            // clamped to 1
    slider->SetValue(5.0f);            // still 1: nothing
    // The value does become 0.5, only silently. That is why lowering the maximum to 0.4 on the
    // next line is a change and sends a notification.
    slider->SetValueWithoutNotify(0.5f);
    slider->SetMaxValue(0.4f);         // the bound pulls the value down to 0.4
    slider->SetNormalizedValue(0.5f);  // 0.2
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.4f, 0.2f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    // Destroying the slider's object must end its event stream, which the second handler records.
    // The check follows directly because the destruction does not wait for the frame's end.
    Engine::DestroyImmediate(slider->gameObject());
    EXPECT_TRUE(completed);
    subscription.Dispose();
}

TEST_F(GraphicTest, ComponentsAreKnownByTheirFullNames) {
    auto object = Engine::GameObject::Create("named");
    for (const char* name : {"Engine.UI.Image", "Engine.UI.Text", "Engine.UI.RichTextLabel", "Engine.UI.CanvasGroup",
                             "Engine.UI.Canvas", "Engine.UI.Slider", "Engine.UI.ScrollRect", "Engine.UI.Button"}) {
        EXPECT_TRUE(object->AddComponent(name)) << name;
    }
    EXPECT_TRUE(object->AddComponent("Engine.UI.RectTransform").As<RectTransform>());
    // The object must have one transform: the one it reports and the RectTransform found as a
    // component are compared by address.
    EXPECT_EQ(object->transform().As<RectTransform>().Get(), object->GetComponent<RectTransform>().Get());
}

}  // namespace
