#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Render/FrameBuffer.h"

namespace Engine::detail {

// Text drawn from a font file through FreeType, for labels: Japanese and Latin alike.
//
// The font file is looked for once per process, on first use: a Japanese-capable font at the
// system's usual paths, then whatever fontconfig offers for Japanese. When none is found a
// warning is logged once and labels fall back to the built-in block font. Glyphs are rendered
// once per character and pixel size and kept for the process.
class FontText {
public:
    // A run of text in one style. The colour multiplies the label's. The size is the label's
    // own size times sizeScale, or, when sizeUnits is above 0, sizeUnits label units (canvas
    // units; the drawing scales them to pixels) times sizeScale. A line break is a run of its
    // own with no text.
    struct Run {
        std::string text;
        Color color = Color::White();
        float sizeScale = 1.0f;
        float sizeUnits = 0.0f;
        bool bold = false;
        bool lineBreak = false;
    };

    // How DrawText lays the runs out.
    struct Layout {
        // The label's own glyph size in pixels.
        int32_t pixelSize = 16;
        // Pixels per label unit, for runs with an absolute size.
        float unitScale = 1.0f;
        // Breaks a line before the glyph that would cross the right edge.
        bool wrap = false;
        // Makes the label's own size smaller (in steps) until the text fits the box's height
        // and, when lines do not wrap, its width.
        bool shrinkToFit = false;
        // Where each line sits across the box: 0 at the left edge, 0.5 centred, 1 at the right.
        float alignment = 0.0f;
    };

    // Whether a font file is in use.
    static bool Available();
    // The font file in use ("" without one).
    static std::filesystem::path FontFile();
    // Uses this file from now on (an empty path: look again as on first use). A file FreeType
    // cannot open counts as none found, with the warning.
    static void UseFontFile(const std::filesystem::path& file);

    // Splits rich text into runs. Tags, each up to its closing tag, nested ones stacking:
    // "<color=#rrggbb>" or "<color=#rrggbbaa>" (or one of the names white, black, red, green,
    // blue, yellow, cyan, magenta, gray, grey) up to "</color>"; "<size=N>" (N label units) or
    // "<size=N%>" (relative) up to "</size>"; "<b>" up to "</b>". A line break is "\n" or
    // "<br>". Every other tag, and a tag whose value cannot be read, is dropped, its text kept.
    static std::vector<Run> ParseRichText(std::string_view text);

    // Draws the runs in a line, left-aligned from x0 and vertically centred in [y0, y1), glyphs
    // pixelSize pixels high, blended source-over with the run's colour times color, clipped
    // to [x0, x1) x [y0, y1). False when no font is in use (nothing drawn).
    static bool DrawLine(FrameBuffer& target, const std::vector<Run>& runs, Color color, int32_t pixelSize, int32_t x0,
                         int32_t y0, int32_t x1, int32_t y1);
    // Draws the runs as lines (broken at line-break runs, and where wrapping says), each line
    // placed across [x0, x1) by the layout's alignment (a line wider than the box starts at x0)
    // and as high as its tallest glyph size, the block vertically centred
    // in [y0, y1); otherwise as DrawLine. Bold glyphs are emboldened outlines.
    static bool DrawText(FrameBuffer& target, const std::vector<Run>& runs, Color color, const Layout& layout,
                         int32_t x0, int32_t y0, int32_t x1, int32_t y1);
};

}  // namespace Engine::detail
