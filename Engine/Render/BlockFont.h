#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Render/FrameBuffer.h"

namespace Engine::detail {

// The renderer's built-in text face: 5 x 7 pixel glyphs in 6 x 8 cells for printable ASCII
// (lower case drawn as upper case); any other character, and every byte of a multi-byte
// UTF-8 character but the first, is skipped after a hollow box for the first.
class BlockFont {
public:
    static constexpr int32_t CellWidth = 6;
    static constexpr int32_t CellHeight = 8;

    // The 7 rows of a glyph, top first, 5 bits each (bit 4 is the left column); nullptr
    // when the character has no glyph.
    static const std::array<uint8_t, 7>* Glyph(char c);

    // Draws text with its first cell's lower-left corner at (x, y), each glyph pixel a
    // scale x scale block, blended source-over with color, clipped to [clipX0, clipX1) x
    // [clipY0, clipY1).
    static void Draw(FrameBuffer& target, std::string_view text, int32_t x, int32_t y, int32_t scale, Color color,
                     int32_t clipX0, int32_t clipY0, int32_t clipX1, int32_t clipY1);
};

}  // namespace Engine::detail
