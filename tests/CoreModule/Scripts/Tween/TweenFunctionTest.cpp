/*
 * Tests the function objects beneath the tween behaviours by calling them directly. Each is built
 * from a target, a start and an end; SetRate clamps and interpolates, then writes the target
 * within the same call. Time, loops and easing play no part at this level, so no frame is stepped
 * and the result can be read straight back. Targets are held by handle or pointer and may be null
 * or destroyed, in which case a rate is accepted and nothing is written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/Tween/Function/AlphaFunction.h"
#include "CoreModule/Scripts/Tween/Function/AnchoredPositionFunction.h"
#include "CoreModule/Scripts/Tween/Function/ColorFunction.h"
#include "CoreModule/Scripts/Tween/Function/MaterialColorFunction.h"
#include "CoreModule/Scripts/Tween/Function/MaterialPropertyFunction.h"
#include "CoreModule/Scripts/Tween/Function/ParticleSystemFunction.h"
#include "CoreModule/Scripts/Tween/Function/PositionFunction.h"
#include "CoreModule/Scripts/Tween/Function/RotationFunction.h"
#include "CoreModule/Scripts/Tween/Function/ScaleFunction.h"
#include "CoreModule/Scripts/Tween/Function/SizeDeltaFunction.h"
#include "CoreModule/Scripts/Tween/Function/SpriteAnimationFunction.h"
#include "CoreModule/Scripts/Tween/Function/UIEffectFunction.h"
#include "CoreModule/Scripts/Tween/UIEffects/UIDissolve.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Shader.h"
#include "Engine/UI/Image.h"

namespace {

using namespace OrvantaGames::Core::Tween;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Provides a running host and one object to carry the targets; the host is declared first because
// the object is created through an initialiser.
class TweenFunctionTest : public ::testing::Test {
protected:
    Engine::Host host;
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("target");

    // Makes a new instance at each call, so tests that need sharing must hand the same handle to
    // several renderers.
    Engine::Ref<Engine::Material> NewMaterial(const char* name) {
        return Engine::Material::Create(Engine::Shader::Find("Standard"), name);
    }
};

TEST_F(TweenFunctionTest, TypedBasesClampTheRateToTheStartEndRange) {
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    AlphaFunction alpha(group, 0.2f, 0.4f);
    // The rate is clamped before interpolating. Unclamped, 1.5 would give 0.2 + 1.5 x 0.2 = 0.5,
    // and -0.5 would give 0.1.
    alpha.SetRate(1.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    alpha.SetRate(-0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    alpha.SetRate(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    // Start and end may change between calls.
    alpha.SetEndValue(1.0f);
    // The new end value is used by the next SetRate; changing it writes nothing by itself.
    alpha.SetRate(1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(TweenFunctionTest, IgnoredAxisKeepsItsCurrentValueAlsoWhenChangedBetweenCalls) {
    auto rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition({5, 5});
    AnchoredPositionFunction function(rect, {0, 0}, {10, 20});
    function.SetIgnoreX(true);
    function.SetRate(0.5f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 10));
    // The ignored axis is read from the target at each call, not stored when the function is made,
    // so a value set from outside in between survives: x stays -3 and does not jump back to 5.
    rect->SetAnchoredPosition({-3, 0});
    function.SetRate(1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-3, 20));

    SizeDeltaFunction size(rect, {0, 0}, {100, 50});
    size.SetIgnoreY(true);
    size.SetRate(1.0f);
    // The y of 100 is the size the rect transform already had; the function's own end for y is 50.
    EXPECT_EQ(rect->SizeDelta(), Vector2(100, 100));
}

TEST_F(TweenFunctionTest, PositionWritesWorldOrLocalAndNothingForOtherSpaces) {
    auto parent = Engine::GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    object->transform()->SetParent(parent->transform(), false);

    // The parent stands at x 100, so a local x of 10 and a world x of 10 are different places and
    // a mix-up would show.
    PositionFunction local(object->transform(), Space::Local, {0, 0, 0}, {10, 0, 0});
    local.SetRate(1.0f);
    EXPECT_EQ(object->transform()->LocalPosition(), Vector3(10, 0, 0));

    PositionFunction world(object->transform(), Space::World, {0, 0, 0}, {10, 0, 0});
    world.SetIgnoreZ(true);
    world.SetRate(1.0f);
    EXPECT_EQ(object->transform()->Position(), Vector3(10, 0, 0));

    // A space that is neither world nor local. The far end value of 50 would be plain to see if
    // anything were written.
    PositionFunction other(object->transform(), static_cast<Space>(2), {0, 0, 0}, {50, 50, 50});
    other.SetRate(1.0f);
    EXPECT_EQ(object->transform()->Position(), Vector3(10, 0, 0));
}

TEST_F(TweenFunctionTest, RotationInterpolatesEulerAnglesAsPlainNumbers) {
    RotationFunction rotation(object->transform(), Space::Local, {0, 350, 0}, {0, 10, 0});
    rotation.SetRate(0.5f);
    Vector3 euler = object->transform()->LocalEulerAngles();
    // The angles are blended as numbers, (350 + 10) / 2 = 180, which turns the long way round.
    // Blending along the shortest arc would give 0, so content that relies on large turns needs
    // this.
    EXPECT_NEAR(euler.y, 180.0f, 1e-3f);
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
}

TEST_F(TweenFunctionTest, ScaleWritesTheLocalScale) {
    ScaleFunction scale(object->transform(), {1, 1, 1}, {3, 3, 3});
    scale.SetIgnoreX(true);
    scale.SetRate(0.5f);
    // x is ignored and keeps its 1; the other axes are halfway from 1 to 3.
    EXPECT_EQ(object->transform()->LocalScale(), Vector3(1, 2, 2));
}

TEST_F(TweenFunctionTest, AlphaWritesOnlyTheAlphaOfTheFirstTargetPresent) {
    auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    sprite->SetColor(Color(1, 0, 0, 1));
    AlphaFunction function(sprite, 1.0f, 0.0f);
    // With both targets set, the sprite comes first and the group is left alone.
    function.SetTargetGroup(group);
    function.SetRate(0.75f);
    // The colour is read, its alpha replaced and the whole written back, so the red remains.
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0, 0.25f));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // A destroyed target is missing: the next one in the order is written.
    Engine::DestroyImmediate(Engine::Ref<Engine::Object>(sprite.Get()));
    function.SetRate(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

TEST_F(TweenFunctionTest, RendererTargetsWriteTheRenderersOwnMaterialInstance) {
    auto shared = NewMaterial("Shared");
    shared->SetColor(Color(0, 1, 0, 1));
    auto other = Engine::GameObject::Create("other")->AddComponent<Engine::MeshRenderer>();
    other->SetSharedMaterial(shared);
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);

    // The handle is converted to the base renderer type, which selects the renderer as target
    // whatever its concrete class.
    AlphaFunction alpha(Engine::Ref<Engine::Renderer>(renderer), 1.0f, 0.0f);
    alpha.SetRate(1.0f);
    ColorFunction color(Engine::Ref<Engine::Renderer>(renderer), Color::Black(), Color::Blue());
    color.SetRate(1.0f);

    // The first write gives the renderer a material instance of its own, and the colour function
    // then writes to that same instance. Blue replaces the alpha of 0 left by the alpha function,
    // since a colour tween writes all four channels.
    EXPECT_TRUE(renderer->IsOwnInstance(0));
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Color::Blue());
    // The shared material must stay green, because the other renderer still draws with it.
    EXPECT_EQ(shared->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(other->SharedMaterial(), shared);

    auto bare = Engine::GameObject::Create("bare")->AddComponent<Engine::MeshRenderer>();
    AlphaFunction nothing(Engine::Ref<Engine::Renderer>(bare), 1.0f, 0.0f);
    nothing.SetRate(1.0f);  // no material: nothing is written, nothing fails
    EXPECT_EQ(bare->MaterialCount(), 0u);
}

TEST_F(TweenFunctionTest, GraphicAndSpriteColourTargets) {
    auto image = object->AddComponent<Engine::UI::Image>();
    ColorFunction color(Engine::Ref<Engine::UI::Graphic>(image), Color::Black(), Color::White());
    color.SetRate(0.5f);
    // Black and white both have alpha 1, so only the three colour channels are halved.
    EXPECT_EQ(image->GetColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    AlphaFunction alpha(Engine::Ref<Engine::UI::Graphic>(image), 1.0f, 0.0f);
    alpha.SetRate(1.0f);
    EXPECT_EQ(image->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.0f));
}

TEST_F(TweenFunctionTest, MaterialColorWritesItsBlockToTheSlotItCameFrom) {
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({NewMaterial("A"), NewMaterial("B")});
    const int32_t tint = Engine::Shader::PropertyToID("_Tint");

    auto block = std::make_shared<Engine::MaterialPropertyBlock>();
    // The index names the material slot that receives the block; -1 further down stands for the
    // whole renderer.
    MaterialColorFunction slot1(block, renderer, "_Tint", 1, Color::Black(), Color::Red());
    slot1.SetRate(1.0f);
    Engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor(tint), Color::Red());
    // The same block object is used again for reading, so the call must replace its content. A
    // leftover red would make the empty check fail.
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty());

    auto wide = std::make_shared<Engine::MaterialPropertyBlock>();
    MaterialColorFunction all(wide, renderer, "_Tint", -1, Color::Black(), Color::Blue());
    all.SetRate(1.0f);
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(tint), Color::Blue());
    // Reading a slot returns what was set on that slot alone; the renderer-wide colour does not
    // show through.
    renderer->GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.IsEmpty());
}

TEST_F(TweenFunctionTest, MissingTargetsWriteNothing) {
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    // Without a block there is nothing to send, and the renderer must not end up with an empty
    // one.
    MaterialColorFunction noBlock(nullptr, renderer, "_Tint", -1, Color::Black(), Color::Red());
    noBlock.SetRate(1.0f);
    EXPECT_FALSE(renderer->HasPropertyBlock());

    // For the null targets from here on there is nothing to read back; the test passes if the
    // calls return.
    UIEffectFunction noEffect(nullptr, 0.0f, 1.0f);
    noEffect.SetRate(1.0f);
    SpriteAnimationFunction noAnimation(nullptr, 0.0f, 1.0f);
    noAnimation.SetRate(1.0f);
    MaterialPropertyFunction noMaterial(nullptr, "_Cut", 0.0f, 1.0f);
    noMaterial.SetRate(1.0f);
    PositionFunction noTransform(nullptr, Space::Local, {}, {1, 1, 1});
    noTransform.SetRate(1.0f);
}

TEST_F(TweenFunctionTest, MaterialPropertyAndUIEffectReceiveTheValue) {
    auto material = NewMaterial("M");
    MaterialPropertyFunction cut(material, "_Cut", 0.0f, 2.0f);
    cut.SetRate(0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Cut"), 0.5f);
    // The name takes effect at the next SetRate. The old property is neither updated nor cleared
    // and keeps its 0.5.
    cut.SetPropertyName("_Other");
    cut.SetRate(1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Other"), 2.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Cut"), 0.5f);

    auto dissolve = object->AddComponent<UIEffects::UIDissolve>();
    UIEffectFunction effect(Engine::Ref<UIEffects::IUIEffect>(dissolve.Get()), 0.0f, 1.0f);
    effect.SetRate(0.4f);
    EXPECT_FLOAT_EQ(dissolve->EffectFactor(), 0.4f);
}

// Scrubbing a particle timeline shows the same particles whenever it comes back to a time.
TEST_F(TweenFunctionTest, ParticleScrubbingReplaysTheSameParticles) {
    auto root = object->AddComponent<Engine::ParticleSystem>();
    // Keeps the system from running by itself, so its particles come from the scrubbing alone.
    root->SetPlayOnAwake(false);
    auto childObject = Engine::GameObject::Create("child");
    childObject->transform()->SetParent(object->transform());
    // The child is inactive and must still be simulated, because the function is made to include
    // children.
    childObject->SetActive(false);
    auto child = childObject->AddComponent<Engine::ParticleSystem>();
    child->SetPlayOnAwake(false);

    ParticleSystemFunction function(root, true, 0.0f, 3.0f);
    EXPECT_EQ(function.Target(), root);
    function.SetRate(0.5f);  // 1.5 s
    // A copy, since plain auto drops any reference; the scrubbing below would otherwise change
    // what it is compared with.
    auto first = root->Particles();
    auto firstChild = child->Particles();
    ASSERT_FALSE(first.empty());
    function.SetRate(0.1f);  // 0.3 s
    // Going back has to restart the simulation, as particles cannot be run backwards; at 0.3 s
    // fewer have been emitted than at 1.5 s.
    EXPECT_LT(root->ParticleCount(), static_cast<int32_t>(first.size()));
    function.SetRate(0.5f);
    // Sizes are asserted before the loop so that an index cannot run past the shorter list.
    ASSERT_EQ(root->Particles().size(), first.size());
    // Exact equality is meant: the same seed and the same time must repeat the same simulation.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(root->Particles()[i].position, first[i].position);
    ASSERT_EQ(child->Particles().size(), firstChild.size());
    for (std::size_t i = 0; i < firstChild.size(); ++i) {
        EXPECT_EQ(child->Particles()[i].position, firstChild[i].position);
    }

    // Without the seeds, an automatically seeded system shows other particles each restart.
    root->Simulate(1.5f, false, true, false);
    EXPECT_NE(root->Particles()[0].position, first[0].position);
}

TEST_F(TweenFunctionTest, ParticleTargetCanBeClearedAndMissing) {
    auto root = object->AddComponent<Engine::ParticleSystem>();
    root->SetPlayOnAwake(false);
    ParticleSystemFunction function(root, false, 0.0f, 1.0f);
    EXPECT_FALSE(function.WithChildren());
    // Clearing the target after construction must leave the function usable; the rate below then
    // reaches no system, and the root stays without particles.
    function.SetTarget(nullptr);
    EXPECT_FALSE(function.Target());
    function.SetRate(1.0f);
    EXPECT_EQ(root->ParticleCount(), 0);
}

}  // namespace
