/*
 * Copies parts of a drawn frame into textures and encodes a texture as PNG. Two cameras paint the
 * halves of the screen in different colours, so the colour of a copied pixel tells which side it
 * came from. ReadPixels takes a source rectangle on the screen and a target corner in the texture,
 * and skips what falls outside either one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PngReader.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/Texture.h"

namespace {

using Engine::Color;

// An 8 x 4 screen, red on its left half and blue on its right half.
class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(8, 4, true);
        auto left = Engine::GameObject::Create("left")->AddComponent<Engine::Camera>();
        left->SetBackgroundColor(Color::Red());
        // Half of 8 columns: this camera covers x 0 to 3 and the other x 4 to 7.
        left->SetRect({0, 0, 0.5f, 1});
        auto right = Engine::GameObject::Create("right")->AddComponent<Engine::Camera>();
        right->SetBackgroundColor(Color::Blue());
        right->SetRect({0.5f, 0, 0.5f, 1});
    }
    Engine::Host host;
};

TEST_F(ScreenCaptureTest, ReadsTheRectangleOfTheDrawnFrameIntoTheTextureAndLeavesOutWhatLiesOutside) {
    // Not attached: the capture draws a frame itself.
    auto texture = Engine::Texture::Create(4, 2);
    // The left edge 2.7 is cut down to 2, so screen columns 2 to 5 land in texture columns 0 to 3
    // and the colour changes at column 2.
    Engine::ScreenCapture::ReadPixels(*texture, Engine::Rect(2.7f, 1, 4, 2), 0, 0);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Red());  // x 2
    EXPECT_EQ(texture->GetPixel(1, 1), Color::Red());  // x 3
    EXPECT_EQ(texture->GetPixel(2, 0), Color::Blue());
    EXPECT_EQ(texture->GetPixel(3, 1), Color::Blue());

    auto offset = Engine::Texture::Create(3, 3);
    // Only columns 6 and 7 of the requested four exist. Written from (1, 1), they fill texture
    // columns 1 and 2, so screen (7, 1) lands on (2, 2).
    Engine::ScreenCapture::ReadPixels(*offset, Engine::Rect(6, 0, 4, 4), 1, 1);
    EXPECT_EQ(offset->GetPixel(0, 0), Color(0, 0, 0, 0));  // before the corner: untouched
    EXPECT_EQ(offset->GetPixel(1, 1), Color::Blue());
    EXPECT_EQ(offset->GetPixel(2, 2), Color::Blue());   // screen x 7
}

TEST_F(ScreenCaptureTest, EncodesATextureAsAnOpaquePngThatReadsBack) {
    auto texture = Engine::Texture::Create(8, 4);
    Engine::ScreenCapture::ReadPixels(*texture, Engine::Rect(0, 0, 8, 4), 0, 0);
    texture->SetPixel(0, 3, Color(0, 1, 0, 0.25f));
    const auto bytes = Engine::ScreenCapture::EncodeToPng(*texture);
    auto read = Engine::PngReader::Decode(bytes.data(), bytes.size());
    ASSERT_EQ(read->Width(), 8);
    ASSERT_EQ(read->Height(), 4);
    EXPECT_EQ(read->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(read->GetPixel(7, 0), Color::Blue());
    EXPECT_EQ(read->GetPixel(0, 3), Color(0, 1, 0, 1));  // top row, made opaque
}

}  // namespace
