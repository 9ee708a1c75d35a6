/*
 * Checks how one tween behaviour turns a local time into a value on its target. SetCurrentTime
 * folds the time by loop type and count, shapes it by an ease or a curve, and passes the resulting
 * rate to a function object that writes the component. That function is made when a time is first
 * set and a target can be found, and some settings are copied into it at that moment, so tests
 * configure a behaviour before its first SetCurrentTime. Frames are not stepped here: a set time
 * takes effect within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreModule/Scripts/Tween/AlphaTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/AnchoredPositionTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/ColorTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/MaterialColorTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/MaterialPropertyTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/PositionTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/ScaleTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/SpriteAnimationTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/UIEffectTweenBehaviour.h"
#include "CoreModule/Scripts/Tween/UIEffects/UIShine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Shader.h"
#include "Engine/UI/Image.h"
#include "tests/CoreModule/Scripts/Tween/FieldData.h"

namespace {

using namespace OrvantaGames::Core::Tween;
using Engine::Color;
using Engine::Vector3;

// Gives each test a host and one bare game object; a test adds the target component it needs, or
// leaves it out on purpose. The host comes first so that it is running when the object is created.
class TweenBehaviourTest : public ::testing::Test {
protected:
    Engine::Host host;
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("tweened");
};

TEST_F(TweenBehaviourTest, NewBehaviourHasTheDesignerDefaults) {
    auto alpha = object->AddComponent<AlphaTweenBehaviour>();
    // Later tests lean on these defaults: with a duration of 1, no loop and a linear ease, a time
    // of 0.5 is also a rate of 0.5.
    EXPECT_EQ(alpha->Duration(), 1.0f);
    EXPECT_EQ(alpha->GetLoopType(), LoopType::None);
    EXPECT_EQ(alpha->LoopCount(), -1);
    EXPECT_EQ(alpha->GetEaseType(), EaseType::Linear);
    EXPECT_FALSE(alpha->UseCurve());
    EXPECT_EQ(alpha->TimeScale(), 1.0f);
    EXPECT_EQ(alpha->ExecutionOrder(), -10);
    EXPECT_EQ(object->AddComponent<PositionTweenBehaviour>()->GetSpace(), Space::Local);
    // The display name is read from the class, without an instance.
    EXPECT_EQ(AlphaTweenBehaviour::Setting().DisplayName(), "α値");
    EXPECT_EQ(UIEffectTweenBehaviour::Setting().DisplayName(), "UI Effect Controller");
}

// One row of the fold table: the loop settings and a raw time, with the position in the cycle that
// must come out.
struct FoldCase {
    LoopType loop;
    int32_t count;
    float duration;
    float time;
    // Expected place within the cycle, from 0 to 1. The tween is linear from 0 to 1, so the same
    // number is expected as rate and as alpha.
    float position;
};

// The loop fold, seen through a Linear alpha tween from 0 to 1 on a canvas group.
TEST_F(TweenBehaviourTest, LocalTimeFoldsByLoopTypeAndCount) {
    // With a count, time past the last cycle holds the last cycle's end. Three loops of 2 s last 6
    // s, so 7 s holds 1.0, while 5 s is 2.5 cycles and gives 0.5. A ping-pong runs its second pass
    // backwards, so two passes end at 0 and three end at 1. Without a limit, 1.25 s is a quarter
    // into the way back, 0.75. A zero duration and an unknown loop type give 0.
    const FoldCase cases[] = {
        {LoopType::None, -1, 2.0f, 1.0f, 0.5f},     {LoopType::None, -1, 2.0f, 3.0f, 1.0f},
        {LoopType::None, -1, 2.0f, -1.0f, 0.0f},    {LoopType::Loop, -1, 1.0f, 2.25f, 0.25f},
        {LoopType::Loop, 0, 1.0f, 3.0f, 0.0f},      {LoopType::PingPong, -1, 1.0f, 1.25f, 0.75f},
        {LoopType::PingPong, -1, 1.0f, 2.25f, 0.25f}, {LoopType::Loop, 3, 2.0f, 7.0f, 1.0f},
        {LoopType::Loop, 3, 2.0f, 5.0f, 0.5f},      {LoopType::PingPong, 2, 1.0f, 2.0f, 0.0f},
        {LoopType::PingPong, 2, 1.0f, 9.0f, 0.0f},  {LoopType::PingPong, 3, 1.0f, 3.5f, 1.0f},
        {LoopType::PingPong, 3, 1.0f, 1.5f, 0.5f},  {LoopType::None, -1, 0.0f, 5.0f, 0.0f},
        {static_cast<LoopType>(7), -1, 1.0f, 0.5f, 0.0f},
        // A subnormal duration is still a duration: only zero (and below) counts as none.
        {LoopType::None, -1, 1e-40f, 1e-40f, 1.0f},
        {LoopType::None, -1, 1e-40f, 5e-41f, 0.5f},
    };
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto tween = object->AddComponent<AlphaTweenBehaviour>();
    tween->SetEndValue(1.0f);
    for (const auto& c : cases) {
        // The same tween serves all rows, so loop type, count and duration must be read anew at
        // each SetCurrentTime and not be frozen at the first.
        tween->SetLoopType(c.loop);
        tween->SetLoopCount(c.count);
        tween->SetDuration(c.duration);
        tween->SetCurrentTime(c.time);
        EXPECT_FLOAT_EQ(tween->CurrentRate(), c.position) << "loop " << static_cast<int>(c.loop) << " x" << c.count
                                                         << " at " << c.time;
        EXPECT_FLOAT_EQ(group->Alpha(), c.position);
        // The behaviour reports the raw time it was given, not the folded one: 7.0 stays 7.0
        // though the position is 1.0.
        EXPECT_EQ(tween->CurrentTime(), c.time);
    }
}

TEST_F(TweenBehaviourTest, EaseAppliesAfterTheFoldAndTheCurveReplacesIt) {
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto tween = object->AddComponent<AlphaTweenBehaviour>();
    tween->SetEndValue(1.0f);
    tween->SetLoopType(LoopType::Loop);
    tween->SetLoopCount(3);
    tween->SetEaseType(EaseType::EaseOutQuad);
    // Past the three cycles, so the fold gives 1 and the ease leaves 1 as it is. Easing the raw
    // 3.5 before folding would not end there.
    tween->SetCurrentTime(3.5f);
    EXPECT_FLOAT_EQ(tween->CurrentRate(), 1.0f);
    // EaseOutQuad of 0.5 is 1 - 0.5 x 0.5 = 0.75. Going back from 3.5 also shows that time may run
    // either way.
    tween->SetCurrentTime(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);

    tween->SetCurve(Engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 0.2f, 0.2f, 0.2f}});
    // The ease type is still EaseOutQuad. If it were applied before the curve, the curve would be
    // read at 0.75 and give about 0.14.
    tween->SetUseCurve(true);
    tween->SetCurrentTime(0.5f);
    // Halfway, the end value counts by half, 0.2 x 0.5 = 0.1, and the end slope takes away 0.2 x
    // 0.125 = 0.025.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.075f);  // the Hermite curve from (0, 0, slope 0) to (1, 0.2, slope 0.2)
}

TEST_F(TweenBehaviourTest, AlphaPrefersTheSpriteRendererOverTheCanvasGroup) {
    auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto tween = object->AddComponent<AlphaTweenBehaviour>();
    tween->SetStartValue(1.0f);
    tween->SetEndValue(0.0f);
    tween->SetCurrentTime(0.75f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.25f);
    // The group is passed over as long as a sprite renderer is there, so it keeps its full alpha.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(TweenBehaviourTest, MissingTargetRecordsTheTimeAndIsLookedForAgain) {
    auto tween = object->AddComponent<ColorTweenBehaviour>();
    tween->SetEndValue(Color::Red());
    // There is no component with a colour yet. The time is kept but no function is made, so the
    // next call searches again instead of remembering the failure.
    tween->SetCurrentTime(0.5f);
    EXPECT_EQ(tween->CurrentTime(), 0.5f);
    EXPECT_EQ(tween->Function(), nullptr);
    auto image = object->AddComponent<Engine::UI::Image>();
    tween->SetCurrentTime(1.0f);
    // Now the image is found without any reset of the behaviour in between.
    ASSERT_NE(tween->Function(), nullptr);
    EXPECT_EQ(image->GetColor(), Color::Red());
}

TEST_F(TweenBehaviourTest, PositionTweensLocalByDefaultAndWorldWhenAsked) {
    auto parent = Engine::GameObject::Create("parent");
    // Moves the parent away from the origin so that local and world positions differ; otherwise
    // writing in the wrong space would go unnoticed.
    parent->transform()->SetPosition({10, 0, 0});
    object->transform()->SetParent(parent->transform(), false);
    auto local = object->AddComponent<PositionTweenBehaviour>();
    local->SetEndValue({1, 2, 3});
    local->SetCurrentTime(1.0f);
    EXPECT_EQ(object->transform()->LocalPosition(), Vector3(1, 2, 3));

    auto other = Engine::GameObject::Create("other");
    other->transform()->SetParent(parent->transform(), false);
    auto world = other->AddComponent<PositionTweenBehaviour>();
    // Sets the fields by their content names, with the space as a number: 0 is world. Y is
    // ignored, so it keeps its 0 although the end value asks for 5.
    Testing::ReadFields(*world.Get(), {{"_space", 0}, {"_ignoreY", true}, {"_end", {{"x", 1}, {"y", 5}, {"z", 3}}}});
    world->SetCurrentTime(1.0f);
    // World x is 1 although the parent stands at 10; a local write would have given 11.
    EXPECT_EQ(other->transform()->Position(), Vector3(1, 0, 3));
}

TEST_F(TweenBehaviourTest, SettingsAreCopiedIntoTheFunctionWhenItIsMade) {
    object->AddComponent<Engine::UI::RectTransform>();
    auto tween = object->AddComponent<AnchoredPositionTweenBehaviour>();
    tween->SetIgnoreX(true);
    tween->SetEndValue({10, 10});
    tween->SetCurrentTime(1.0f);
    tween->SetIgnoreX(false);  // too late: the function keeps its copy
    tween->SetCurrentTime(0.5f);
    // Halfway, y is 5 and x is still 0. Had the later SetIgnoreX(false) reached the function, x
    // would be 5 as well.
    EXPECT_EQ(object->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition(), Engine::Vector2(0, 5));
}

// The colour block starts from the slot of the chosen material and goes back to it.
TEST_F(TweenBehaviourTest, MaterialColorWritesTheSlotOfTheChosenMaterial) {
    auto shader = Engine::Shader::Find("Standard");
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    auto a = Engine::Material::Create(shader, "Body");
    auto b = Engine::Material::Create(shader, "Eyes");
    renderer->SetSharedMaterials({a, b});
    const int32_t glow = Engine::Shader::PropertyToID("_Glow");
    const int32_t other = Engine::Shader::PropertyToID("_Other");
    Engine::MaterialPropertyBlock existing;
    // An unrelated value already in the slot, there to show that the tween adds its colour to the
    // existing block instead of replacing it.
    existing.SetFloat(other, 3.0f);
    // Slot 1 is the place of the Eyes material in the list above.
    renderer->SetPropertyBlock(existing, 1);

    auto tween = object->AddComponent<MaterialColorTweenBehaviour>();
    // A different object from the one on the renderer, so comparing handles would find no slot.
    tween->SetMaterial(Engine::Material::Create(shader, "Eyes"));  // matched by name
    tween->SetPropertyName("_Glow");
    tween->SetEndValue(Color::Green());
    tween->SetCurrentTime(1.0f);

    Engine::MaterialPropertyBlock slot;
    renderer->GetPropertyBlock(slot, 1);
    EXPECT_EQ(slot.GetColor(glow), Color::Green());
    EXPECT_FLOAT_EQ(slot.GetFloat(other), 3.0f);
    Engine::MaterialPropertyBlock wide;
    renderer->GetPropertyBlock(wide);
    // A colour in the renderer-wide block would tint the Body slot too, so that block has to stay
    // empty.
    EXPECT_TRUE(wide.IsEmpty());
    // The value lives in the property block alone; the materials, which other renderers may share,
    // do not gain the property.
    EXPECT_FALSE(a->HasProperty(glow));
    EXPECT_FALSE(b->HasProperty(glow));
}

TEST_F(TweenBehaviourTest, MaterialColorWithoutAMatchingSlotStartsEmptyAndAppliesRendererWide) {
    auto shader = Engine::Shader::Find("Standard");
    auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMaterials({Engine::Material::Create(shader, "Body")});
    Engine::MaterialPropertyBlock existing;
    existing.SetFloat("_Other", 3.0f);
    renderer->SetPropertyBlock(existing);

    auto tween = object->AddComponent<MaterialColorTweenBehaviour>();
    // No material on the renderer has this name, so there is no slot to read from or write to.
    tween->SetMaterial(Engine::Material::Create(shader, "Missing"));
    tween->SetPropertyName("_Glow");
    tween->SetEndValue(Color::Blue());
    tween->SetCurrentTime(1.0f);

    Engine::MaterialPropertyBlock wide;
    renderer->GetPropertyBlock(wide);
    EXPECT_EQ(wide.GetColor(Engine::Shader::PropertyToID("_Glow")), Color::Blue());
    // The new block began empty and replaced the renderer-wide one as a whole, so the earlier
    // value is gone. With a matching slot the existing values are kept.
    EXPECT_FALSE(wide.FindFloat(Engine::Shader::PropertyToID("_Other")));
}

TEST_F(TweenBehaviourTest, MaterialPropertyTweensTheGraphicsOwnInstance) {
    auto shared = Engine::Material::Create(Engine::Shader::Find("UI/Default"), "Shared");
    auto image = object->AddComponent<Engine::UI::Image>();
    // Both images use this one material, so a write to it would show on the sibling too.
    image->SetMaterial(shared);
    auto sibling = Engine::GameObject::Create("sibling")->AddComponent<Engine::UI::Image>();
    sibling->SetMaterial(shared);

    auto tween = object->AddComponent<MaterialPropertyTweenBehaviour>();
    tween->SetPropertyName("_Cut");
    tween->SetEndValue(1.0f);
    tween->SetCurrentTime(0.5f);
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Cut"), 0.5f);
    // The tween gave the image a material of its own before writing, which leaves the shared one
    // without the property and the sibling on the shared one.
    EXPECT_NE(image->GetMaterial(), shared);
    EXPECT_FALSE(shared->HasProperty("_Cut"));
    EXPECT_EQ(sibling->GetMaterial(), shared);

    // A graphic without an assigned material tweens its own instance of the default UI material,
    // and the default itself, shared by every such graphic, is left alone.
    auto plain = Engine::GameObject::Create("plain");
    auto plainImage = plain->AddComponent<Engine::UI::Image>();
    auto onDefault = plain->AddComponent<MaterialPropertyTweenBehaviour>();
    onDefault->SetPropertyName("_Cut");
    onDefault->SetEndValue(1.0f);
    onDefault->SetCurrentTime(1.0f);
    ASSERT_NE(onDefault->Function(), nullptr);
    ASSERT_TRUE(plainImage->GetMaterial());
    EXPECT_NE(plainImage->GetMaterial(), Engine::UI::Graphic::DefaultMaterial());
    // The new instance must keep the default's shader, or the graphic would be drawn differently.
    EXPECT_EQ(plainImage->GetMaterial()->GetShader(), Engine::UI::Graphic::DefaultMaterial()->GetShader());
    EXPECT_FLOAT_EQ(plainImage->GetMaterial()->GetFloat("_Cut"), 1.0f);
    EXPECT_FALSE(Engine::UI::Graphic::DefaultMaterial()->HasProperty("_Cut"));

    // Without a graphic there is nothing to tween.
    auto bare = Engine::GameObject::Create("bare")->AddComponent<MaterialPropertyTweenBehaviour>();
    bare->SetCurrentTime(1.0f);
    EXPECT_EQ(bare->Function(), nullptr);
}

TEST_F(TweenBehaviourTest, UIEffectAndSpriteAnimationTargets) {
    auto shine = object->AddComponent<UIEffects::UIShine>();
    auto effect = object->AddComponent<UIEffectTweenBehaviour>();
    effect->SetEndValue(1.0f);
    effect->SetCurrentTime(0.3f);
    // From 0 to 1 over one second, the time of 0.3 arrives unchanged as the effect's location.
    EXPECT_FLOAT_EQ(shine->Location(), 0.3f);

    // The sprite animation function is made even without its target, and then writes nothing.
    auto sprites = object->AddComponent<SpriteAnimationTweenBehaviour>();
    sprites->SetCurrentTime(0.5f);
    EXPECT_NE(sprites->Function(), nullptr);
}

// Content refers to behaviours by these strings, so renaming or moving a class without keeping its
// registered name would break loading. Each name has to give a component that is also a
// TweenBehaviour.
TEST_F(TweenBehaviourTest, BehavioursAreRegisteredByTheirFullNames) {
    const char* names[] = {"OrvantaGames.Core.Tween.AlphaTweenBehaviour", "OrvantaGames.Core.Tween.ColorTweenBehaviour",
                           "OrvantaGames.Core.Tween.AnchoredPositionTweenBehaviour", "OrvantaGames.Core.Tween.AnchorMaxTweenBehaviour",
                           "OrvantaGames.Core.Tween.AnchorMinTweenBehaviour", "OrvantaGames.Core.Tween.PivotTweenBehaviour",
                           "OrvantaGames.Core.Tween.SizeDeltaTweenBehaviour", "OrvantaGames.Core.Tween.PositionTweenBehaviour",
                           "OrvantaGames.Core.Tween.RotationTweenBehaviour", "OrvantaGames.Core.Tween.ScaleTweenBehaviour",
                           "OrvantaGames.Core.Tween.MaterialColorTweenBehaviour", "OrvantaGames.Core.Tween.MaterialPropertyTweenBehaviour",
                           "OrvantaGames.Core.Tween.ParticleSystemTweenBehaviour", "OrvantaGames.Core.Tween.SpriteAnimationTweenBehaviour",
                           "OrvantaGames.Core.Tween.UIEffectTweenBehaviour"};
    // The components are added to one object, so the types must also be able to stand side by
    // side.
    for (const char* name : names) {
        auto component = object->AddComponent(name);
        ASSERT_TRUE(component) << name;
        EXPECT_TRUE(component.As<TweenBehaviour>()) << name;
    }
    // The designer fields of the shared base are named as in the content.
    auto scale = object->AddComponent<ScaleTweenBehaviour>();
    // Loop and ease types are stored as numbers: 2 is PingPong and 3 is EaseInCubic. Reordering
    // either enum would change the meaning of saved content without an error. The start value is
    // nested, one number per axis.
    Testing::ReadFields(*scale.Get(), {{"_duration", 2.0}, {"_loopType", 2}, {"_loopCount", 4}, {"_easeType", 3},
                                       {"_useCurve", false}, {"_start", {{"x", 1}, {"y", 1}, {"z", 1}}}});
    EXPECT_EQ(scale->Duration(), 2.0f);
    EXPECT_EQ(scale->GetLoopType(), LoopType::PingPong);
    EXPECT_EQ(scale->LoopCount(), 4);
    EXPECT_EQ(scale->GetEaseType(), EaseType::EaseInCubic);
    EXPECT_EQ(scale->StartValue(), Vector3(1, 1, 1));
}

}  // namespace
