/*
 * Turns rich text into styled runs and paints them into a frame buffer with glyphs rasterised by
 * FreeType. ParseRichText cuts the text into runs; DrawText lays those out as lines, shrinks them
 * if asked and blends each glyph pixel by pixel. A single Face, shared by the whole process, holds
 * the open font and the caches of glyphs and metrics. It opens the font lazily in Ready, so
 * drawing must ask Ready before it measures anything. Measuring and drawing read the same cached
 * glyphs, so their widths agree.
 */
#include "Engine/Render/FontText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#ifdef ORVANTA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "Engine/Debug/Debug.h"

namespace Engine::detail {

namespace {

// Japanese-capable fonts where Debian's packages put them.
const char* const FixedPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/truetype/takao-gothic/TakaoGothic.ttf",
};

// A rendered character in pixels. left runs from the pen to the first column, top from the
// baseline up to the top row, and coverage holds width * rows bytes. All zero when the character
// could not be loaded, so it draws nothing and takes no room.
struct Glyph {
    int32_t width = 0, rows = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> coverage;  // rows top first
};

// Owns the FreeType library and the open face. Changing the file drops both caches, since their
// entries belong to the old face.
class Face {
public:
    ~Face() {
        // The face has to go before the library, because FT_Done_FreeType destroys the faces still
        // open and would leave _face dangling.
        Close();
        if (_library) FT_Done_FreeType(_library);
    }

    // Searches at most once until Use is called again; a failed search is remembered too.
    bool Ready() {
        if (!_looked) Look();
        return _face != nullptr;
    }

    const std::filesystem::path& File() const { return _file; }

    // Only notes the choice. The file is opened by the next Ready, so a bad path shows up there.
    void Use(const std::filesystem::path& file) {
        Close();
        _looked = false;
        _chosen = file;
    }

    // The glyph of a character at a pixel size, rendered on first use; a bold glyph has its
    // outline widened by a twentieth of the size (at least one pixel) and advances by as much.
    const Glyph& GlyphOf(char32_t c, int32_t size, bool bold = false) {
        // Size in the upper 32 bits, boldness in bit 31, the character below it. Code points need
        // 21 bits at most, so the three parts cannot overlap.
        const uint64_t key = (static_cast<uint64_t>(size) << 32) | (bold ? 0x80000000u : 0u) | c;
        auto it = _glyphs.find(key);
        if (it != _glyphs.end()) return it->second;
        Glyph g;
        // Bold glyphs are loaded unrendered and without embedded bitmaps, since only an outline
        // can be widened; they are rendered after that.
        const FT_Int32 flags = bold ? FT_LOAD_NO_BITMAP : FT_LOAD_RENDER;
        if (SetSize(size) && FT_Load_Char(_face, c, flags) == 0) {
            const FT_GlyphSlot slot = _face->glyph;
            // In 26.6 fixed point, where 64 is one pixel: size 40 gives 40 * 64 / 20 = 128, or two
            // pixels, while size 16 gives 51 and is raised to 64.
            const FT_Pos strength = std::max<FT_Pos>(64, static_cast<FT_Pos>(size) * 64 / 20);
            bool rendered = !bold;
            if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
                FT_Outline_Embolden(&slot->outline, strength);
                rendered = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
            }
            const FT_Bitmap& b = slot->bitmap;
            if (rendered) {
                g.width = static_cast<int32_t>(b.width);
                g.rows = static_cast<int32_t>(b.rows);
                g.left = slot->bitmap_left;
                g.top = slot->bitmap_top;
                g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
                for (int32_t r = 0; r < g.rows; ++r) {
                    // pitch is the distance in bytes between rows and can differ from the width,
                    // so rows are copied one by one into a tightly packed array.
                    const unsigned char* src = b.buffer + static_cast<std::ptrdiff_t>(r) * b.pitch;
                    std::copy(src, src + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(r) * g.width);
                }
            }
            // FT_Outline_Embolden leaves the slot's advance alone, so the added width is put in
            // here; otherwise bold letters would crowd each other.
            g.advance = static_cast<int32_t>(slot->advance.x >> 6) + (bold ? static_cast<int32_t>(strength >> 6) : 0);
        }
        // A failed load is cached as an empty glyph and not tried again. References into an
        // unordered_map survive later insertions, so the result stays valid until Close clears the
        // cache.
        return _glyphs.emplace(key, std::move(g)).first->second;
    }

    // Ascender and descender (negative) of the face at a pixel size.
    std::pair<int32_t, int32_t> Metrics(int32_t size) {
        auto it = _metrics.find(size);
        if (it != _metrics.end()) return it->second;
        // Without a usable size the line is taken as size pixels high, all above the baseline.
        // This fallback is not cached.
        if (!SetSize(size)) return {size, 0};
        const std::pair<int32_t, int32_t> m{static_cast<int32_t>(_face->size->metrics.ascender >> 6),
                                            static_cast<int32_t>(_face->size->metrics.descender >> 6)};
        _metrics.emplace(size, m);
        return m;
    }

private:
    // Tries the chosen file alone if there is one; otherwise the fixed paths in order, then
    // fontconfig. A chosen file that fails does not lead on to the other places.
    void Look() {
        _looked = true;
        if (!_library && FT_Init_FreeType(&_library) != 0) _library = nullptr;
        if (!_chosen.empty()) {
            Open(_chosen);
        } else {
            for (const char* p : FixedPaths) {
                if (Open(p)) break;
            }
            if (!_face) {
                if (auto found = FromFontconfig(); !found.empty()) Open(found);
            }
        }
        if (_face) return;
        Debug::LogWarning("No font file for text was found (looked for a Japanese-capable font such as "
                          "fonts-ipafont-gothic); labels are drawn in the built-in block font.");
    }

    bool Open(const std::filesystem::path& file) {
        std::error_code ec;
        if (!_library || !std::filesystem::is_regular_file(file, ec)) return false;
        // Face index 0 takes the first font of a collection such as a .ttc file.
        if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
            _face = nullptr;
            return false;
        }
        _file = file;
        return true;
    }

    // Returns an empty path when fontconfig is not built in, cannot start or has no match for
    // Japanese.
    static std::filesystem::path FromFontconfig() {
#ifdef ORVANTA_HAVE_FONTCONFIG
        if (!FcInit()) return {};
        std::filesystem::path out;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
        if (!pattern) return {};
        // Both substitutions have to run before FcFontMatch, which expects a pattern completed
        // with the configuration's rules and the defaults.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            FcLangSet* langs = nullptr;
            // FcFontMatch returns the closest font even if it lacks the language asked for, so the
            // match's own language set is checked.
            const bool japanese = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                                  FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
            if (japanese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                // The string belongs to the match, so it is copied into out before the pattern is
                // destroyed.
                out = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        FcFini();
        return out;
#else
        return {};
#endif
    }

    // Sets the face's size only when it changes. Glyph loading and metrics both depend on this
    // state, so each calls here first.
    bool SetSize(int32_t size) {
        if (!_face) return false;
        if (size == _size) return true;
        if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        _size = size;
        return true;
    }

    void Close() {
        if (_face) FT_Done_Face(_face);
        _face = nullptr;
        _file.clear();
        // Zero forces the next face to have its size set; SizeOf never yields less than 1, so no
        // text size equals it.
        _size = 0;
        _glyphs.clear();
        _metrics.clear();
    }

    bool _looked = false;
    std::filesystem::path _chosen;
    std::filesystem::path _file;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    int32_t _size = 0;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::map<int32_t, std::pair<int32_t, int32_t>> _metrics;

};

// Built on the first call and kept until the process ends.
Face& TheFace() {
    static Face face;
    return face;
}

// The next code point of UTF-8 text; malformed bytes read as U+FFFD, one byte at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length. 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte, to which each following byte adds six. For E3 81
    // 82: 3, then 3 * 64 + 1 = 193, then 193 * 64 + 2 = 12354, which is U+3042.
    char32_t c = length == 1 ? b : (b & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            // Steps over the lead byte only, so the byte that broke the sequence is read again as
            // a possible start.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

// Accepts a name in lower case or # with 6 or 8 hex digits of either case, optionally in double
// quotes. out is left untouched on failure.
bool ParseColor(std::string_view value, Color& out) {
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::White()}, {"black", Color::Black()},   {"red", Color::Red()},
        {"green", Color::Green()}, {"blue", Color::Blue()},     {"yellow", Color::Yellow()},
        {"cyan", Color::Cyan()},   {"magenta", Color::Magenta()}, {"gray", Color::Gray()},
        {"grey", Color::Gray()}};
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2) {
        value = value.substr(1, value.size() - 2);
    }
    for (const auto& [name, color] : names) {
        if (value == name) {
            out = color;
            return true;
        }
    }
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Reads two digits per channel. Seven characters give three rounds and leave alpha at 1; nine
    // give four. "#ff8000" becomes 1, 128 / 255 (about 0.502), 0.
    for (std::size_t k = 0; k * 2 + 1 < value.size(); ++k) {
        int v = 0;
        for (std::size_t j = 1 + k * 2; j < 3 + k * 2; ++j) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(value[j])));
            if (c >= '0' && c <= '9') v = v * 16 + (c - '0');
            else if (c >= 'a' && c <= 'f') v = v * 16 + (c - 'a' + 10);
            else return false;
        }
        channels[k] = static_cast<float>(v) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

bool FontText::Available() { return TheFace().Ready(); }

std::filesystem::path FontText::FontFile() {
    Face& face = TheFace();
    return face.Ready() ? face.File() : std::filesystem::path();
}

void FontText::UseFontFile(const std::filesystem::path& file) { TheFace().Use(file); }

namespace {

// The value of "<size=...>": N label units or N% of the size around it.
bool ParseSize(std::string_view value, bool& relative, float& amount) {
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2) {
        value = value.substr(1, value.size() - 2);
    }
    relative = !value.empty() && value.back() == '%';
    if (relative) value.remove_suffix(1);
    if (value.empty()) return false;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // The whole value must be used up, so "12px" fails. The negated comparison turns away NaN as
    // well as zero and negative numbers.
    if (error != std::errc() || end != value.data() + value.size() || !(amount > 0.0f)) return false;
    if (relative) amount /= 100.0f;
    return true;
}

// The size in force inside an open tag. sizeUnits of 0 means the label's own size, and sizeScale
// multiplies whichever of the two applies.
struct Style {
    Color color = Color::White();
    float sizeScale = 1.0f;
    float sizeUnits = 0.0f;
};

// One glyph placed on a line.
struct Placed {
    char32_t cp;
    int32_t size;
    bool bold;
    Color color;
};

// A laid-out line. descender is normally negative, so the height is ascender - descender.
struct Line {
    std::vector<Placed> glyphs;
    int32_t ascender = 0;
    int32_t descender = 0;
};

// Only runs without an absolute size follow base. With sizeUnits 20, unitScale 1.5 and sizeScale
// 0.5 the result is 15 whatever base is; otherwise base 32 at that scale gives 16.
int32_t SizeOf(const FontText::Run& run, const FontText::Layout& layout, int32_t base) {
    const float own = run.sizeUnits > 0.0f ? run.sizeUnits * layout.unitScale : static_cast<float>(base);
    return std::max(1, static_cast<int32_t>(std::lround(own * run.sizeScale)));
}

// Places glyphs from left to right and always returns at least one line. DrawText runs it again
// for each smaller base, so it keeps no state between calls.
std::vector<Line> LayOut(Face& face, const std::vector<FontText::Run>& runs, const FontText::Layout& layout,
                         int32_t base, int32_t width) {
    std::vector<Line> lines(1);
    int32_t pen = 0;
    // Gives a line without glyphs the height of the label's own size, so that blank lines still
    // take up room.
    auto close = [&](Line& line) {
        if (line.glyphs.empty()) {
            const auto [a, d] = face.Metrics(base);
            line.ascender = a;
            line.descender = d;
        }
    };
    auto grow = [&](Line& line, int32_t size) {
        const auto [a, d] = face.Metrics(size);
        // An empty line takes the size's metrics as they are, so grow has to run before the glyph
        // is added.
        if (line.glyphs.empty()) {
            line.ascender = a;
            line.descender = d;
        } else {
            line.ascender = std::max(line.ascender, a);
            line.descender = std::min(line.descender, d);
        }
    };
    for (const auto& run : runs) {
        if (run.lineBreak) {
            close(lines.back());
            lines.emplace_back();
            pen = 0;
            continue;
        }
        const int32_t size = SizeOf(run, layout, base);
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t cp = NextCodePoint(run.text, i);
            const int32_t advance = face.GlyphOf(cp, size, run.bold).advance;
            // pen > 0 lets a glyph wider than the box stay on a line of its own instead of leaving
            // an empty line before it. With width 30 and advances of 16, the second glyph would
            // reach 32 and starts a new line.
            if (layout.wrap && pen > 0 && pen + advance > width) {
                lines.emplace_back();
                pen = 0;
            }
            grow(lines.back(), size);
            lines.back().glyphs.push_back({cp, size, run.bold, run.color});
            pen += advance;
        }
    }
    close(lines.back());
    return lines;
}

int32_t HeightOf(const std::vector<Line>& lines) {
    int32_t total = 0;
    for (const auto& line : lines) total += line.ascender - line.descender;
    return total;
}

int32_t WidthOf(Face& face, const Line& line) {
    int32_t width = 0;
    for (const Placed& p : line.glyphs) width += face.GlyphOf(p.cp, p.size, p.bold).advance;
    return width;
}

int32_t WidestOf(Face& face, const std::vector<Line>& lines) {
    int32_t widest = 0;
    for (const auto& line : lines) widest = std::max(widest, WidthOf(face, line));
    return widest;
}

}  // namespace

// Walks the text once, collecting plain characters in current. Colours and sizes have separate
// stacks and bold is a counter, so tags of different kinds may overlap without being properly
// nested.
std::vector<FontText::Run> FontText::ParseRichText(std::string_view text) {
    std::vector<Run> runs;
    std::vector<Color> colors{Color::White()};
    std::vector<Style> sizes{Style{}};
    int32_t bold = 0;
    std::string current;
    // Ends the current run with the style in force. It must be called before each style change, or
    // the text already collected would take the new style. Empty text makes no run.
    auto flush = [&] {
        if (current.empty()) return;
        Run run;
        run.text = std::move(current);
        run.color = colors.back();
        run.sizeScale = sizes.back().sizeScale;
        run.sizeUnits = sizes.back().sizeUnits;
        run.bold = bold > 0;
        runs.push_back(std::move(run));
        current.clear();
    };
    auto lineBreak = [&] {
        flush();
        Run run;
        run.lineBreak = true;
        runs.push_back(std::move(run));
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            // A '<' with no '>' after it is not a tag and stays in the text as an ordinary
            // character.
            if (end != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, end - i - 1);
                Color c;
                bool relative = false;
                float amount = 0.0f;
                if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    // The bottom entry is the default style and is never popped, so a surplus
                    // closing tag does no harm and back() stays valid.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0 && ParseSize(tag.substr(5), relative, amount)) {
                    flush();
                    Style next = sizes.back();
                    // A percentage multiplies the surrounding size, so 50% inside 50% gives 0.25.
                    // An absolute size starts again at scale 1, dropping any percentage around it.
                    if (relative) next.sizeScale *= amount;
                    else next = Style{Color::White(), 1.0f, amount};
                    sizes.push_back(next);
                } else if (tag == "/size") {
                    flush();
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b") {
                    flush();
                    bold = std::max(bold - 1, 0);
                } else if (tag == "br" || tag == "br/" || tag == "br /") {
                    lineBreak();
                }
                i = end + 1;
                continue;
            }
        }
        current.push_back(text[i++]);
    }
    flush();
    return runs;
}

bool FontText::DrawLine(FrameBuffer& target, const std::vector<Run>& runs, Color color, int32_t pixelSize, int32_t x0,
                        int32_t y0, int32_t x1, int32_t y1) {
    Layout layout;
    layout.pixelSize = pixelSize;
    return DrawText(target, runs, color, layout, x0, y0, x1, y1);
}

// Lays out, shrinks, then draws. Lines are placed by the full box, while clipping also takes in
// the target's edges.
bool FontText::DrawText(FrameBuffer& target, const std::vector<Run>& runs, Color color, const Layout& layout,
                        int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    Face& face = TheFace();
    if (!face.Ready()) return false;
    int32_t base = std::max(layout.pixelSize, 1);
    auto lines = LayOut(face, runs, layout, base, x1 - x0);
    // Each step shrinks the size by an eighth, so a long text reaches a fitting size quickly.
    auto overflows = [&] {
        return HeightOf(lines) > y1 - y0 || (!layout.wrap && WidestOf(face, lines) > x1 - x0);
    };
    // Integer division makes base strictly smaller each time (16, 14, 12, 10, 8, 7 and so on), so
    // the loop ends at 1 at the latest. Runs of absolute size do not shrink, so the text may still
    // overflow then.
    while (layout.shrinkToFit && base > 1 && overflows()) {
        base = std::max(1, base * 7 / 8);
        lines = LayOut(face, runs, layout, base, x1 - x0);
    }
    // Keeps the unclamped edge for placing the pen. Starting from the clamped x0 would shift text
    // whose box begins left of the target.
    const int32_t left = x0;
    x0 = std::max(x0, 0);
    const int32_t clipY0 = std::max(y0, 0);
    const int32_t clipX1 = std::min(x1, target.Width());
    const int32_t clipY1 = std::min(y1, target.Height());
    // The block's top so that it sits in the middle of the box (y grows upwards).
    const int32_t total = HeightOf(lines);
    // For a box from 0 to 40 and a block 20 high, top is 0 + 10 + 20 = 30, so the lines fill 30
    // down to 10.
    int32_t top = y0 + (y1 - y0 - total) / 2 + total;
    for (const Line& line : lines) {
        const int32_t baseline = top - line.ascender;
        top -= line.ascender - line.descender;
        int32_t pen = left;
        if (layout.alignment > 0.0f) {
            const int32_t spare = x1 - left - WidthOf(face, line);
            if (spare > 0) pen += static_cast<int32_t>(std::lround(static_cast<float>(spare) * layout.alignment));
        }
        for (const Placed& p : line.glyphs) {
            if (pen >= clipX1) break;
            const Glyph& g = face.GlyphOf(p.cp, p.size, p.bold);
            const Color c = color * p.color;
            for (int32_t r = 0; r < g.rows; ++r) {
                // Rows are stored top first while y grows upwards, so y falls as r rises. With the
                // baseline at 10 and g.top 12, row 0 lands on y 21.
                const int32_t y = baseline + g.top - 1 - r;
                if (y < clipY0 || y >= clipY1) continue;
                for (int32_t col = 0; col < g.width; ++col) {
                    const int32_t x = pen + g.left + col;
                    if (x < x0 || x >= clipX1) continue;
                    const uint8_t cover = g.coverage[static_cast<std::size_t>(r) * g.width + col];
                    if (cover == 0) continue;
                    // Coverage scales alpha alone, which smooths the edges: 128 of 255 gives about
                    // half the colour's opacity.
                    target.BlendPixel(x, y, Color(c.r, c.g, c.b, c.a * (static_cast<float>(cover) / 255.0f)));
                }
            }
            pen += g.advance;
        }
    }
    return true;
}

}  // namespace Engine::detail
