#include "Engine/Render/FontText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#ifdef ORVANTA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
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

struct Glyph {
    int32_t width = 0, rows = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> coverage;  // rows top first
};

class Face {
public:
    ~Face() {
        Close();
        if (_library) FT_Done_FreeType(_library);
    }

    bool Ready() {
        if (!_looked) Look();
        return _face != nullptr;
    }

    const std::filesystem::path& File() const { return _file; }

    void Use(const std::filesystem::path& file) {
        Close();
        _looked = false;
        _chosen = file;
    }

    // The glyph of a character at a pixel size, rendered on first use.
    const Glyph& GlyphOf(char32_t c, int32_t size) {
        const uint64_t key = (static_cast<uint64_t>(size) << 32) | c;
        auto it = _glyphs.find(key);
        if (it != _glyphs.end()) return it->second;
        Glyph g;
        if (SetSize(size) && FT_Load_Char(_face, c, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = _face->glyph;
            const FT_Bitmap& b = slot->bitmap;
            g.width = static_cast<int32_t>(b.width);
            g.rows = static_cast<int32_t>(b.rows);
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.advance = static_cast<int32_t>(slot->advance.x >> 6);
            g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
            for (int32_t r = 0; r < g.rows; ++r) {
                const unsigned char* src = b.buffer + static_cast<std::ptrdiff_t>(r) * b.pitch;
                std::copy(src, src + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(r) * g.width);
            }
        }
        return _glyphs.emplace(key, std::move(g)).first->second;
    }

    // Ascender and descender (negative) of the face at a pixel size.
    std::pair<int32_t, int32_t> Metrics(int32_t size) {
        if (!SetSize(size)) return {size, 0};
        return {static_cast<int32_t>(_face->size->metrics.ascender >> 6),
                static_cast<int32_t>(_face->size->metrics.descender >> 6)};
    }

private:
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
        if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
            _face = nullptr;
            return false;
        }
        _file = file;
        return true;
    }

    static std::filesystem::path FromFontconfig() {
#ifdef ORVANTA_HAVE_FONTCONFIG
        if (!FcInit()) return {};
        std::filesystem::path out;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
        if (!pattern) return {};
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            FcLangSet* langs = nullptr;
            const bool japanese = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                                  FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
            if (japanese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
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
        _size = 0;
        _glyphs.clear();
    }

    bool _looked = false;
    std::filesystem::path _chosen;
    std::filesystem::path _file;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    int32_t _size = 0;
    std::unordered_map<uint64_t, Glyph> _glyphs;

};

Face& TheFace() {
    static Face face;
    return face;
}

// The next code point of UTF-8 text; malformed bytes read as U+FFFD, one byte at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = length == 1 ? b : (b & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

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

std::vector<FontText::Run> FontText::ParseRichText(std::string_view text) {
    std::vector<Run> runs;
    std::vector<Color> colors{Color::White()};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), colors.back()});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, end - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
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
    Face& face = TheFace();
    if (!face.Ready()) return false;
    pixelSize = std::max(pixelSize, 1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    const int32_t clipX1 = std::min(x1, target.Width());
    const int32_t clipY1 = std::min(y1, target.Height());
    const auto [ascender, descender] = face.Metrics(pixelSize);
    // Baseline so that the line (ascender to descender) sits in the middle of the box.
    const int32_t baseline = y0 + (y1 - y0 - (ascender - descender)) / 2 - descender;
    int32_t pen = x0;
    for (const Run& run : runs) {
        const Color c = color * run.color;
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t cp = NextCodePoint(run.text, i);
            const Glyph& g = face.GlyphOf(cp, pixelSize);
            for (int32_t r = 0; r < g.rows; ++r) {
                const int32_t y = baseline + g.top - 1 - r;
                if (y < y0 || y >= clipY1) continue;
                for (int32_t col = 0; col < g.width; ++col) {
                    const int32_t x = pen + g.left + col;
                    if (x < x0 || x >= clipX1) continue;
                    const uint8_t cover = g.coverage[static_cast<std::size_t>(r) * g.width + col];
                    if (cover == 0) continue;
                    target.BlendPixel(x, y, Color(c.r, c.g, c.b, c.a * (static_cast<float>(cover) / 255.0f)));
                }
            }
            pen += g.advance;
            if (pen >= clipX1) return true;
        }
    }
    return true;
}

}  // namespace Engine::detail
