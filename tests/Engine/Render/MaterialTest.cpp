/*
 * Checks shader property ids, shader lookup by name, and the values that materials and property
 * blocks store under those ids. An id comes from a name and is what the typed setters and getters
 * use as a key; overloads taking the name reach the same value. Shaders and materials are created
 * while a Host is alive, so each test that needs them has one first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/Shader.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Shader;

TEST(ShaderPropertyIds, AreStableDistinctAndNeverZero) {
    int32_t a = Shader::PropertyToID("_IdTestA");
    int32_t b = Shader::PropertyToID("_IdTestB");
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(Shader::PropertyToID("_IdTestA"), a);
    EXPECT_EQ(Shader::PropertyName(a), "_IdTestA");
    EXPECT_EQ(Shader::PropertyName(0), "");
    EXPECT_EQ(Engine::ShaderProperties::Color(), Shader::PropertyToID("_Color"));
}

TEST(ShaderFind, GivesOneShaderPerNameInEachEngine) {
    // Declared before a host exists and kept past the first one, so both engines below must find
    // the name by themselves.
    static Engine::ShaderDeclaration declared("Test/Declared");
    {
        Engine::Host host;
        auto shader = Shader::Find("Test/Declared");
        ASSERT_TRUE(shader);
        EXPECT_EQ(shader->Name(), "Test/Declared");
        EXPECT_EQ(Shader::Find("Test/Declared"), shader);
        EXPECT_TRUE(Shader::Find("UI/Default"));
        // An unknown name gives an empty reference, not an exception.
        EXPECT_FALSE(Shader::Find("Test/Undeclared"));
    }
    Engine::Host next;
    // Only the name is compared this time, as the first shader belonged to a host that is gone.
    auto again = Shader::Find("Test/Declared");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Name(), "Test/Declared");
}

class MaterialTest : public ::testing::Test {
protected:
    Engine::Host host;
    // Must stay below host: its initialiser already looks up a shader, and members are built in
    // declaration order.
    Engine::Ref<Material> material = Material::Create(Shader::Find("Standard"), "Body");
};

TEST_F(MaterialTest, KindsOfValuesAreKeptApartAndUnsetOnesGiveDefaults) {
    const int32_t id = Shader::PropertyToID("_Mixed");
    EXPECT_FALSE(material->HasProperty(id));
    EXPECT_EQ(material->GetFloat(id), 0.0f);
    EXPECT_EQ(material->GetColor(id), Color::Clear());
    EXPECT_EQ(material->GetTextureScale(id), Engine::Vector2(1, 1));
    // All three go under one id. If the kinds shared a slot, the 7 would replace the 2.5 and
    // GetFloat would no longer return it.
    material->SetFloat(id, 2.5f);
    material->SetInt(id, 7);
    material->SetColor(id, Color::Red());
    EXPECT_TRUE(material->HasProperty(id));
    EXPECT_EQ(material->GetFloat(id), 2.5f);
    EXPECT_EQ(material->GetInt(id), 7);
    EXPECT_EQ(material->GetColor(id), Color::Red());
    EXPECT_EQ(material->GetColor(), Color::White());  // a new material's main colour
    material->SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(material->MainTextureOffset(), Engine::Vector2(0.5f, 0));
    // Setting the offset alone leaves the scale at its default of 1, not 0.
    EXPECT_EQ(material->MainTextureScale(), Engine::Vector2(1, 1));
    auto texture = Engine::Texture::Create(4, 4);
    material->SetMainTexture(texture);
    EXPECT_EQ(material->MainTexture(), texture);
}

TEST_F(MaterialTest, InstanceIsAnIndependentCopy) {
    material->SetFloat("_Cut", 0.25f);
    auto copy = Material::Instantiate(*material);
    EXPECT_EQ(copy->Name(), "Body (Instance)");
    EXPECT_EQ(copy->GetShader(), material->GetShader());
    EXPECT_FLOAT_EQ(copy->GetFloat("_Cut"), 0.25f);
    // Each side is changed once after the copy, so a value shared in either direction would show.
    copy->SetFloat("_Cut", 1.0f);
    material->SetColor(Color::Blue());
    EXPECT_FLOAT_EQ(material->GetFloat("_Cut"), 0.25f);
    EXPECT_EQ(copy->GetColor(), Color::White());
}

TEST_F(MaterialTest, PropertyBlockTellsUnsetFromDefault) {
    Engine::MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    // Zero is also what an unset float reads as, so only FindFloat and IsEmpty can tell that it
    // was set.
    block.SetFloat("_A", 0.0f);
    EXPECT_FALSE(block.IsEmpty());
    EXPECT_TRUE(block.FindFloat(Shader::PropertyToID("_A")).has_value());
    EXPECT_FALSE(block.FindColor(Shader::PropertyToID("_A")).has_value());
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_A")), Color::Clear());
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
}

}  // namespace
