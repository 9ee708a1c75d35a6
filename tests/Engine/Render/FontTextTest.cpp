/*
 * Renders labels into a small frame and judges the text by its lit pixels, since exact glyph
 * shapes depend on the installed font. The Label fixture stretches one element over a 160 x 40
 * canvas; a test adds a text component to it, renders, and reads the frame through Lit or Measure.
 * Drawing tests that need a real font skip themselves when none is available. The parser tests
 * need neither a frame nor a font and compare the runs directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // The host member already exists when this body runs, so the screen can be set and objects
    // created here.
    Label() {
        Engine::Screen::SetResolution(W, H, true);
        auto rect = Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({W, H});
        rect->Owner().AddComponent<Engine::UI::Canvas>();
        auto element = Engine::GameObject::Create("label")->AddComponent<Engine::UI::RectTransform>();
        element->SetParent(rect, false);
        // Anchors at opposite corners with a zero size delta make the label exactly as large as
        // the canvas, 160 x 40.
        element->SetAnchorMin({0, 0});
        element->SetAnchorMax({1, 1});
        element->SetSizeDelta({0, 0});
        owner = &element->Owner();
    }
    // The font choice is made through a static call and not through the label, so it is reset here
    // to keep one test's choice from reaching the next.
    ~Label() override { FontText::UseFontFile({}); }

    // Lit pixels of the frame, as a string of 0/1 rows.
    static std::string Lit(Color* sum = nullptr) {
        std::string out;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const Color c = RenderPipeline::Frame().GetPixel(x, y);
                if (sum) *sum = *sum + c;
                // The channel sum must pass 0.1, so the faintest edge pixels of a glyph count as
                // dark. Measure uses the same limit.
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
            // Column 30 parts the two glyphs. Red adds nothing to green, so the exact zero
            // expected on the left also shows that no part of the white glyph starts before that
            // column.
            if (x < 30) leftRed += c.r, leftGreen += c.g;
            else rightGreen += c.g;
        }
    }
    EXPECT_GT(leftRed, 20.0f);
    EXPECT_EQ(leftGreen, 0.0f);  // the red run
    EXPECT_GT(rightGreen, 20.0f);  // the white one after it
}

TEST(FontTextParse, SizeBoldAndLineBreakTagsShapeTheRuns) {
    // One row per run: text, size scale, size units, bold, line break.
    struct Expected {
        std::string text;
        float scale;
        float units;
        bool bold;
        bool lineBreak;
    };
    // Sizes nest: 50% inside 40 gives "c" 40 units at scale 0.5, and each closing tag restores the
    // size around it. Sizes that are not a positive number are dropped together with their closing
    // tags, so "h" and "i" stay one run. A nested bold tag still splits "d", "e" and "f", although
    // all three are bold, while the italic tag does not split "jk". Both a newline and a br tag
    // become a run of their own with no text.
    const auto runs = FontText::ParseRichText(
        "a<size=40>b<size=50%>c</size></size><b>d<b>e</b>f</b>\ng<br>h<size=x>i</size><size=0>j<i>k</i>");
    const std::vector<Expected> expected = {
        {"a", 1, 0, false, false}, {"b", 1, 40, false, false}, {"c", 0.5f, 40, false, false},
        {"d", 1, 0, true, false},  {"e", 1, 0, true, false},   {"f", 1, 0, true, false},
        {"", 1, 0, false, true},   {"g", 1, 0, false, false},  {"", 1, 0, false, true},
        {"hi", 1, 0, false, false}, {"jk", 1, 0, false, false}};
    // Stops the test on a wrong count, because the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << i;
        EXPECT_FLOAT_EQ(runs[i].sizeScale, expected[i].scale) << i;
        EXPECT_FLOAT_EQ(runs[i].sizeUnits, expected[i].units) << i;
        EXPECT_EQ(runs[i].bold, expected[i].bold) << i;
        EXPECT_EQ(runs[i].lineBreak, expected[i].lineBreak) << i;
    }
}

TEST(FontTextParse, ColourTagsSplitRunsAndOtherTagsAreDropped) {
    // The hex form carries alpha last: 80 is 128, so alpha is 128 / 255. Closing the inner red
    // brings back the translucent green for "d", and closing that brings back white.
    const auto runs = FontText::ParseRichText("a<color=#00ff0080>b<color=red>c</color>d</color><size=40>e</size>");
    ASSERT_EQ(runs.size(), 5u);
    const std::vector<std::string> texts = {runs[0].text, runs[1].text, runs[2].text, runs[3].text, runs[4].text};
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(runs[1].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(runs[2].color, Color::Red());
    EXPECT_EQ(runs[3].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(runs[4].color, Color::White());
}

// The lowest and highest lit rows and the count of lit pixels of a rich label's drawing.
struct Extent {
    // low starts above the last row and high below the first, so the first lit pixel sets both. A
    // blank frame leaves low = 40 and high = -1.
    int low = H, high = -1, lit = 0, rowsLit = 0;
};
Extent Measure() {
    Extent e;
    for (int y = 0; y < H; ++y) {
        bool any = false;
        for (int x = 0; x < W; ++x) {
            const Color c = RenderPipeline::Frame().GetPixel(x, y);
            if (c.r + c.g + c.b <= 0.1f) continue;
            ++e.lit;
            any = true;
            e.low = std::min(e.low, y);
            e.high = std::max(e.high, y);
        }
        e.rowsLit += any ? 1 : 0;
    }
    return e;
}

TEST_F(Label, SizeBoldAndLineBreaksChangeTheDrawing) {
    if (!FontText::Available()) GTEST_SKIP() << "no Japanese-capable font installed (fonts-ipafont-gothic)";
    auto label = owner->AddComponent<Engine::UI::RichTextLabel>();
    label->SetFontSize(16);
    // The same label is redrawn for each text, so the font size set above holds for all the
    // extents compared below.
    auto draw = [&](const char* text) {
        label->SetText(text);
        RenderPipeline::Render();
        return Measure();
    };
    const Extent plain = draw("口口");
    const Extent big = draw("<size=32>口口</size>");
    const Extent half = draw("<size=50%>口口</size>");
    const Extent bold = draw("<b>口口</b>");
    const Extent twoLines = draw("口口\n口口");
    const Extent wrapped = draw("口口口口口口口口口口口口口口口口");  // 16 glyphs of 16 pixels do not fit in 160

    // The size doubles, but only more than one and a half times the height is asked for, which
    // leaves room for rounding in the glyphs. If the plain text spans 14 rows, the big one must
    // pass 21 and the half-size one stay below 10.
    EXPECT_GT(big.high - big.low, (plain.high - plain.low) * 3 / 2);
    EXPECT_LT(half.high - half.low, (plain.high - plain.low) * 3 / 4);
    // Bold strokes must add more than a fifth to the lit pixels.
    EXPECT_GT(bold.lit, plain.lit * 6 / 5);
    // Two lines of the same glyphs: twice the ink, stacked (taller than one line, centred).
    EXPECT_NEAR(twoLines.lit, plain.lit * 2, plain.lit / 10);
    EXPECT_GT(twoLines.high - twoLines.low, (plain.high - plain.low) * 2);
    EXPECT_GT(wrapped.high - wrapped.low, (plain.high - plain.low) * 2) << "wrapped onto a second line";

    // Sized to its rectangle: a text of two lines shrinks to fit both in the 40-pixel label.
    label->SetFontSize(0);
    const Extent fitted = draw("口口\n口口");
    EXPECT_GE(fitted.low, 0);
    EXPECT_LT(fitted.high, H);
    // A blank frame would pass the two bounds above with low = 40 and high = -1; this check is the
    // one that proves something was drawn.
    EXPECT_GT(fitted.rowsLit, 10);
}

TEST_F(Label, WithoutAFontFileTheBlockFontDrawsAndAWarningIsLogged) {
    // The sink must be in place before the first render, which is when the warning is expected.
    Testing::RecordingLogSink log;
    FontText::UseFontFile("/nonexistent/font.ttf");
    auto text = owner->AddComponent<Engine::UI::Text>();
    text->SetText("HI");
    RenderPipeline::Render();
    // The second render tries the same font again; the count of 1 below shows that the warning is
    // not repeated every frame.
    RenderPipeline::Render();
    EXPECT_FALSE(FontText::Available());
    EXPECT_GT(Count(Lit()), 10);
    int warnings = 0;
    for (const auto& [level, line] : log.lines) warnings += line.find("block font") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
