/*
 * Loads textures, sprites, materials and a volume profile by path and checks the values they carry
 * and the texture they share. The fixture's Host sets the content folder and lives as long as the
 * test. A path that holds another type gives an empty result, whereas a material that cannot be
 * built throws an exception naming its file.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Exception.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/VolumeProfile.h"
#include "Engine/Resources/Resources.h"

namespace {

using namespace Engine;

class RenderAssetLoadersTest : public ::testing::Test {
protected:
    static HostOptions Content() {
        HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Render/Content";
        return options;
    }
    // Built from Content() before the test body runs, and anew for each test, so nothing a test
    // does to its Host carries over.
    Host host{Content()};
};

TEST_F(RenderAssetLoadersTest, TexturesSpritesMaterialsAndProfilesLoadByPath) {
    auto texture = Resources::Load<Texture>("Art/red");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->GetPixel(3, 1), Color(1, 0, 0, 1));

    auto half = Resources::Load<Sprite>("Art/red_half");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->GetTexture().Get(), texture.Get());  // the same cached texture
    EXPECT_EQ(half->GetRect().x, 2.0f);
    EXPECT_EQ(half->Pivot(), Vector2(0, 1));
    EXPECT_EQ(half->PixelsPerUnit(), 50.0f);

    auto green = Resources::Load<Sprite>("Art/green");
    ASSERT_TRUE(green);
    EXPECT_EQ(green->GetRect().width, 3.0f);
    EXPECT_EQ(green->GetTexture()->GetPixel(1, 1), Color(0, 1, 0, 1));

    auto sky = Resources::Load<Material>("Art/sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->GetShader()->Name(), "Standard");
    EXPECT_EQ(sky->GetColor(), Color(0.5f, 0.5f, 1, 1));
    // The material must point at the object loaded first from Art/red, so sprite, material and
    // direct load all share one texture.
    EXPECT_EQ(sky->MainTexture().Get(), texture.Get());
    EXPECT_EQ(sky->GetFloat("_Exposure"), 1.5f);

    EXPECT_TRUE(Resources::Load<VolumeProfile>("Art/night"));
    EXPECT_FALSE(Resources::Load<Sprite>("Art/sky"));  // a material is no sprite
}

TEST_F(RenderAssetLoadersTest, AMaterialOfAnUnknownShaderFailsNamingItsFile) {
    try {
        Resources::Load<Material>("Art/broken");
        // Reached only if the load throws nothing, which would otherwise count as a pass.
        FAIL() << "no failure";
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("broken.mat"), std::string::npos) << e.what();
    }
}

}  // namespace
