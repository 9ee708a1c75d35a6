/*
 * Checks how renderers hold materials, property blocks, blend shape weights and sprites. Much of
 * it concerns the difference between a shared material, which several renderers may point at, and
 * the renderer's own instance, which GetMaterial makes on first use. Property blocks are kept per
 * material slot and once more for the whole renderer, and the two do not mix.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Serialization/FieldTable.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MaterialPropertyBlock;

class RendererTest : public ::testing::Test {
protected:
    Engine::Ref<Material> NewMaterial(const char* name) { return Material::Create(Engine::Shader::Find("Standard"), name); }

    Engine::Host host;
    // Declared after host, so the Host already exists when the object is created and still exists
    // when this reference goes.
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("r");
};

TEST_F(RendererTest, OwnMaterialIsMadeOnceAndLeavesTheSharedOneAlone) {
    auto shared = NewMaterial("Shared");
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    auto other = Engine::GameObject::Create("o")->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    other->SetSharedMaterial(shared);
    EXPECT_FALSE(renderer->IsOwnInstance(0));
    // The first call puts a copy into slot 0 and later calls return that same copy. From then on
    // SharedMaterial reports the copy too, while the other renderer keeps the original.
    auto own = renderer->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_EQ(renderer->SharedMaterial(), own);
    EXPECT_TRUE(renderer->IsOwnInstance(0));
    own->SetColor(Color::Red());
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(other->SharedMaterial(), shared);
    // Assigning a shared material replaces the copy, so the slot no longer counts as owned.
    renderer->SetSharedMaterial(shared);
    EXPECT_FALSE(renderer->IsOwnInstance(0));

    auto empty = Engine::GameObject::Create("e")->AddComponent<Engine::MeshRenderer>();
    EXPECT_FALSE(empty->GetMaterial());
    empty->SetSharedMaterials({NewMaterial("A"), nullptr});
    // Instances are made only for filled slots; the null slot stays empty.
    auto all = empty->GetMaterials();
    EXPECT_TRUE(empty->IsOwnInstance(0));
    EXPECT_FALSE(all[1]);
}

TEST_F(RendererTest, PropertyBlocksPerSlotAndRendererWide) {
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({NewMaterial("A"), NewMaterial("B")});
    EXPECT_FALSE(renderer->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetColor("_Tint", Color::Green());
    renderer->SetPropertyBlock(block, 1);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.IsEmpty());
    renderer->GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor(Engine::Shader::PropertyToID("_Tint")), Color::Green());
    // The variable still holds slot 1's green tint, so an empty result shows both that reading
    // replaces the old content and that a slot's block does not appear as the renderer-wide one.
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty());
    // Two materials make 0 and 1 the valid slots.
    EXPECT_THROW(renderer->GetPropertyBlock(read, 2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(renderer->SetPropertyBlock(block, -1), Engine::ArgumentOutOfRangeException);
}

TEST_F(RendererTest, MaterialsReadFromContentGetTheirSlots) {
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    struct Refs final : Engine::FieldReadContext {
        Engine::Object* target = nullptr;
        // Ignores the id, so both entries of the list below resolve to the same material.
        Engine::Object* ResolveReference(int64_t) const override { return target; }
    } refs;
    auto shared = NewMaterial("Loaded");
    refs.target = shared.Get();
    Engine::FieldTable<Engine::MeshRenderer>::Instance().Read(
        renderer.Get(), {{"_materials", {{{"ref", 1}}, {{"ref", 1}}}}}, refs);
    EXPECT_EQ(renderer->MaterialCount(), 2u);
    MaterialPropertyBlock block;
    // The materials came in through the field table, not a setter, so setting a block on slot 1
    // shows that the slot is usable after such a read.
    renderer->SetPropertyBlock(block, 1);
    EXPECT_NE(renderer->GetMaterial(), shared);
}

TEST_F(RendererTest, BlendShapeWeightsByIndex) {
    auto skinned = object->AddComponent<Engine::SkinnedMeshRenderer>();
    // Sets the valid indices to 0 through 2; weights that were not set read as 0.
    skinned->SetBlendShapeCount(3);
    skinned->SetBlendShapeWeight(2, 50.0f);
    EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(2), 50.0f);
    EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(0), 0.0f);
    EXPECT_THROW(skinned->SetBlendShapeWeight(3, 1.0f), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(skinned->GetBlendShapeWeight(-1), Engine::ArgumentOutOfRangeException);
}

TEST_F(RendererTest, SpriteRendererIsWhiteByDefault) {
    auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(sprite->GetColor(), Color::White());
    EXPECT_FALSE(sprite->GetSprite());
    // Components can also be added by their full type name, given as a string.
    EXPECT_TRUE(object->AddComponent("Engine.SpriteRenderer"));
    EXPECT_TRUE(object->AddComponent("Engine.MeshRenderer"));
    EXPECT_TRUE(object->AddComponent("Engine.SkinnedMeshRenderer"));
}

}  // namespace
