#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/FontText.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "Engine/UI/Text.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using Engine::Color;
using Engine::RenderPipeline;
using Engine::detail::FontText;

constexpr int W = 160;
constexpr int H = 40;

// A white label over the whole black screen.
class Label : public ::testing::Test {
protected:
    Label() {
        Engine::Screen::SetResolution(W, H, true);
        auto rect = Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({W, H});
        rect->Owner().AddComponent<Engine::UI::Canvas>();
        auto element = Engine::GameObject::Create("label")->AddComponent<Engine::UI::RectTransform>();
        element->SetParent(rect, false);
        element->SetAnchorMin({0, 0});
        element->SetAnchorMax({1, 1});
        element->SetSizeDelta({0, 0});
        owner = &element->Owner();
    }
    ~Label() override { FontText::UseFontFile({}); }

    // Lit pixels of the frame, as a string of 0/1 rows.
    static std::string Lit(Color* sum = nullptr) {
        std::string out;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const Color c = RenderPipeline::Frame().GetPixel(x, y);
                if (sum) *sum = *sum + c;
                out.push_back(c.r + c.g + c.b > 0.1f ? '1' : '0');
            }
        }
        return out;
    }

    static int Count(const std::string& lit) { return static_cast<int>(std::count(lit.begin(), lit.end(), '1')); }

    Engine::Host host;
    Engine::GameObject* owner = nullptr;
};

TEST_F(Label, JapaneseTextDrawsItsGlyphsAndDifferentTextsDiffer) {
    if (!FontText::Available()) GTEST_SKIP() << "no Japanese-capable font installed (fonts-ipafont-gothic)";
    auto text = owner->AddComponent<Engine::UI::Text>();
    text->SetText("はじめる");
    RenderPipeline::Render();
    const std::string start = Lit();
    text->SetText("つづきから");
    RenderPipeline::Render();
    const std::string resume = Lit();
    // Four glyphs of about 28 pixels: many lit pixels, all within the line's height.
    EXPECT_GT(Count(start), 150);
    EXPECT_GT(Count(resume), 150);
    EXPECT_NE(start, resume);
    // Not the block font's boxes for unknown characters: those are hollow squares.
    text->SetText("ABC");
    RenderPipeline::Render();
    EXPECT_NE(Lit(), start);
}

TEST_F(Label, RichTextRunsTakeTheirColours) {
    if (!FontText::Available()) GTEST_SKIP() << "no Japanese-capable font installed (fonts-ipafont-gothic)";
    auto label = owner->AddComponent<Engine::UI::RichTextLabel>();
    label->SetText("<color=#ff0000>赤</color><b>白</b>");
    RenderPipeline::Render();
    float leftRed = 0, leftGreen = 0, rightGreen = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Color c = RenderPipeline::Frame().GetPixel(x, y);
            if (x < 30) leftRed += c.r, leftGreen += c.g;
            else rightGreen += c.g;
        }
    }
    EXPECT_GT(leftRed, 20.0f);
    EXPECT_EQ(leftGreen, 0.0f);  // the red run
    EXPECT_GT(rightGreen, 20.0f);  // the white one after it
}

TEST(FontTextParse, ColourTagsSplitRunsAndOtherTagsAreDropped) {
    const auto runs = FontText::ParseRichText("a<color=#00ff0080>b<color=red>c</color>d</color><size=40>e</size>");
    ASSERT_EQ(runs.size(), 5u);
    const std::vector<std::string> texts = {runs[0].text, runs[1].text, runs[2].text, runs[3].text, runs[4].text};
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(runs[1].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(runs[2].color, Color::Red());
    EXPECT_EQ(runs[3].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(runs[4].color, Color::White());
}

TEST_F(Label, WithoutAFontFileTheBlockFontDrawsAndAWarningIsLogged) {
    Testing::RecordingLogSink log;
    FontText::UseFontFile("/nonexistent/font.ttf");
    auto text = owner->AddComponent<Engine::UI::Text>();
    text->SetText("HI");
    RenderPipeline::Render();
    RenderPipeline::Render();
    EXPECT_FALSE(FontText::Available());
    EXPECT_GT(Count(Lit()), 10);
    int warnings = 0;
    for (const auto& [level, line] : log.lines) warnings += line.find("block font") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
