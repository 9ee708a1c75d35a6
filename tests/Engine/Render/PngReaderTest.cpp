/*
 * Loads PNG files through Resources as sprites and textures, draws one through a UI image, and
 * decodes what PngWriter encodes. The loading and drawing tests compare against one table of
 * colours whose row 0 is the bottom row, so the same [y][x] index fits both GetPixel and the drawn
 * frame. Tests that load by path need a Host built with Options(), which sets the content folder;
 * the round trip works on bytes in memory and uses a plain Host.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/PngReader.h"
#include "Engine/Render/PngWriter.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

using Engine::Color;
using Engine::Ref;

Engine::HostOptions Options() {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Render/Content";
    return options;
}

// UI/checker.png, 4 x 2, as its file lists it: top row red, green, blue, white; bottom row
// black, yellow, cyan, and a transparent magenta.
const Color Checker[2][4] = {{Color(0, 0, 0, 1), Color(1, 1, 0, 1), Color(0, 1, 1, 1), Color(1, 0, 1, 0)},
                             {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)}};

TEST(PngReader, APictureFileIsASpriteOfItsPixelsAndItsTexture) {
    Engine::Host host(Options());
    auto sprite = Engine::Resources::Load<Engine::Sprite>("UI/checker");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "checker");
    EXPECT_EQ(sprite->GetRect().width, 4);
    EXPECT_EQ(sprite->GetRect().height, 2);
    auto texture = Engine::Resources::Load<Engine::Texture>("UI/checker");
    ASSERT_TRUE(texture);
    // Compares pointers, not pixels: loading the path as a texture must give the very object the
    // sprite already holds, not an equal copy.
    EXPECT_EQ(texture.Get(), sprite->GetTexture().Get());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(texture->GetPixel(x, y), Checker[y][x]) << x << "," << y;
    }
}

TEST(PngReader, AnImageDrawsTheSpritesPixels) {
    Engine::Host host(Options());
    Engine::Screen::SetResolution(8, 4, true);
    auto rect = Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({8, 4});
    rect->Owner().AddComponent<Engine::UI::Canvas>();
    auto element = Engine::GameObject::Create("image")->AddComponent<Engine::UI::RectTransform>();
    element->SetParent(rect, false);
    element->SetAnchorMin({0, 0});
    element->SetAnchorMax({1, 1});
    // Anchors from 0 to 1 with no extra size stretch the image over the whole 8 x 4 canvas, which
    // is as large as the screen.
    element->SetSizeDelta({0, 0});
    auto image = element->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Resources::Load<Engine::Sprite>("UI/checker"));
    Engine::RenderPipeline::Render();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Each texel covers a 2 x 2 block of the frame: pixel (5, 3) reads Checker[1][2],
            // which is blue.
            Color expected = Checker[y / 2][x / 2];
            if (expected.a == 0) expected = Color::Black();  // nothing over the black screen
            EXPECT_EQ(Engine::RenderPipeline::Frame().GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(PngReader, WhatTheWriterEncodesReadsBack) {
    Engine::Host host;
    Engine::FrameBuffer picture(3, 2);
    picture.SetPixel(0, 0, Color(1, 0.5f, 0, 1));
    picture.SetPixel(2, 1, Color(0.2f, 0.4f, 0.6f, 0.8f));
    const auto bytes = Engine::PngWriter::Encode(picture);
    auto texture = Engine::PngReader::Decode(bytes.data(), bytes.size(), "round trip");
    ASSERT_EQ(texture->Width(), 3);
    // Channels pass through eight bits: 0.5 * 255 is 127.5 and must come back as 128, while 0.8 *
    // 255 is 204.
    EXPECT_NEAR(texture->GetPixel(0, 0).g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(texture->GetPixel(2, 1).a, 204 / 255.0f, 1e-6f);
    // This pixel was not set above, so it must come back as transparent as the new picture had it.
    EXPECT_EQ(texture->GetPixel(1, 1), Color::Clear());
}

TEST(PngReader, AFileThatIsNoPictureFailsNamingIt) {
    Engine::Host host(Options());
    try {
        Engine::Resources::Load<Engine::Sprite>("UI/broken");
        // Without this line a load that throws nothing would let the test pass.
        FAIL() << "no failure";
    } catch (const Engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("broken.png"), std::string::npos) << e.what();
    }
    const char junk[] = "junk";
    // The size counts the terminating zero, so five bytes are handed over.
    EXPECT_THROW(Engine::PngReader::Decode(junk, sizeof junk, "junk"), Engine::FormatException);
}

}  // namespace
