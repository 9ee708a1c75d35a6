/*
 * Paints the enabled canvases over the screen picture in sorting order. PaintCanvases gathers the
 * root canvases and those that sort on their own, and Walk goes down each one's objects, painting
 * a parent before its children and earlier siblings before later ones. Walk passes over nested
 * canvases that have their own turn in the sorted list, so they are not painted twice. DrawGraphic
 * turns a graphic's corners into a screen rectangle for DrawImage or DrawLabel, which blend over
 * what is already there, so the painting order decides what ends up on top.
 */
#include "Engine/Render/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/BlockFont.h"
#include "Engine/Render/Float4.h"
#include "Engine/Render/FontText.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "Engine/UI/Text.h"

namespace Engine::detail {

namespace {

// Maps a root canvas's world rectangle onto the screen.
struct CanvasMapping {
    // The defaults take world units as pixels, which is what MappingOf returns when the root has
    // no rectangle or an empty one.
    float originX = 0.0f;
    float originY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    float X(float worldX) const { return (worldX - originX) * scaleX; }
    float Y(float worldY) const { return (worldY - originY) * scaleY; }
};

CanvasMapping MappingOf(const UI::Canvas& root, const FrameBuffer& screen) {
    CanvasMapping m;
    auto rect = root.transform().As<UI::RectTransform>();
    if (!rect) return m;
    const auto corners = rect->GetWorldCorners();
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    if (width <= 0.0f || height <= 0.0f) return m;
    m.originX = corners[0].x;
    m.originY = corners[0].y;
    // A canvas 1920 units wide on a 960-pixel screen gives 0.5, so a point 100 units right of its
    // left edge lands at pixel 50.
    m.scaleX = static_cast<float>(screen.Width()) / width;
    m.scaleY = static_cast<float>(screen.Height()) / height;
    return m;
}

// Pixel range whose centres lie in [from, to).
void PixelSpan(float from, float to, int32_t& first, int32_t& last) {
    // The last pixel is exclusive: 10.4 to 12.6 gives 10 and 13, so pixels 10, 11 and 12 are
    // covered. Rectangles sharing an edge therefore neither overlap nor leave a gap.
    first = static_cast<int32_t>(std::ceil(from - 0.5f));
    last = static_cast<int32_t>(std::ceil(to - 0.5f));
}

// Drops everything from '<' through the next '>'. A '>' outside a tag is kept, while a '<' that is
// never closed drops the rest of the text.
std::string StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out.push_back(c);
    }
    return out;
}

void DrawImage(FrameBuffer& screen, const UI::Image& image, float x0, float y0, float x1, float y1) {
    const Color color = image.GetColor();
    const float alpha = image.EffectiveAlpha();
    if (alpha <= 0.0f) return;
    const Sprite* sprite = image.ActiveSprite().Get();
    const Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
    const float fill = image.FillAmount();
    int32_t px0, px1, py0, py1;
    PixelSpan(x0, x1, px0, px1);
    PixelSpan(y0, y1, py0, py1);
    // Only the pixel range is clipped. The fractions below are still measured from x0 and y0, so
    // an image partly off the screen is cropped and not squeezed.
    px0 = std::max(px0, 0);
    py0 = std::max(py0, 0);
    px1 = std::min(px1, screen.Width());
    py1 = std::min(py1, screen.Height());
    const float width = x1 - x0;
    const float height = y1 - y0;
    if (px1 <= px0 || py1 <= py0) return;
    if (!texture) {
        // One colour over every pixel: the colour times its alpha is the same for all of them,
        // and which columns the fill leaves drawn is the same on every row.
        std::vector<uint8_t> drawn(static_cast<std::size_t>(px1 - px0));
        // This is the negation of the textured path's fill test, so both cut at the same column:
        // an image 100 pixels wide from x0 = 0 with a fill of 0.25 draws columns 0 to 24.
        for (int32_t x = px0; x < px1; ++x) drawn[static_cast<std::size_t>(x - px0)] = !((x + 0.5f - x0) / width > fill);
        // The colour is multiplied by alpha beforehand, so source-over comes down to one multiply
        // and one add per pixel, for all four channels alike.
        const detail::Float4 over{color.r * alpha, color.g * alpha, color.b * alpha, alpha};
        const float k = 1.0f - alpha;
        RenderWorkers::For(py1 - py0, RenderWorkers::RowGrain(px1 - px0), [&](int32_t first, int32_t last) {
            for (int32_t y = py0 + first; y < py0 + last; ++y) {
                Color* row = screen.Row(y) + px0;
                for (int32_t i = 0; i < px1 - px0; ++i) {
                    if (drawn[static_cast<std::size_t>(i)]) detail::Store(row[i], over + detail::Load(row[i]) * k);
                }
            }
        });
        return;
    }
    // Rows are independent: they are spread over the render workers.
    RenderWorkers::For(py1 - py0, RenderWorkers::RowGrain(px1 - px0), [&](int32_t first, int32_t last) {
        for (int32_t y = py0 + first; y < py0 + last; ++y) {
            const float v = (y + 0.5f - y0) / height;
            Color* row = screen.Row(y);
            for (int32_t x = px0; x < px1; ++x) {
                const float u = (x + 0.5f - x0) / width;
                if (u > fill) continue;  // filled from the left
                Color c(color.r, color.g, color.b, alpha);
                if (texture) {
                    const Rect r = sprite->GetRect();
                    // The sprite's rectangle is in texture pixels, and the nearest one is read
                    // without filtering: a rectangle starting at 32 and 16 wide reads column 40 at
                    // u = 0.5.
                    const Color t = texture->GetPixel(static_cast<int32_t>(std::floor(r.x + u * r.width)),
                                                      static_cast<int32_t>(std::floor(r.y + v * r.height)));
                    c = Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a);
                }
                // Source over, as FrameBuffer::BlendPixel.
                Color& dst = row[x];
                // The texture's alpha is part of c.a, so unlike in the plain-colour path this
                // factor has to be worked out for each pixel.
                const float k = 1.0f - c.a;
                dst = Color(c.r * c.a + dst.r * k, c.g * c.a + dst.g * k, c.b * c.a + dst.b * k, c.a + dst.a * k);
            }
        }
    });
}

float AlignmentOf(UI::TextAlignment alignment) {
    switch (alignment) {
        case UI::TextAlignment::Center: return 0.5f;
        case UI::TextAlignment::Right: return 1.0f;
        case UI::TextAlignment::Left: break;
    }
    return 0.0f;
}

void DrawLabel(FrameBuffer& screen, const UI::Graphic& label, const std::string& source, bool rich, float unitScale,
               UI::TextAlignment alignment, float x0, float y0, float x1, float y1) {
    const float alpha = label.EffectiveAlpha();
    if (alpha <= 0.0f || source.empty()) return;
    const Color color = label.GetColor();
    const float height = y1 - y0;
    // With a font available the text is laid out by FontText; otherwise the built-in block font
    // below draws it on one line with its tags removed.
    if (FontText::Available()) {
        int32_t fx0, fx1, fy0, fy1;
        PixelSpan(x0, x1, fx0, fx1);
        PixelSpan(y0, y1, fy0, fy1);
        const Color tint(color.r, color.g, color.b, alpha);
        if (!rich) {
            // One line, made smaller when it is wider than its rectangle.
            FontText::Layout line;
            line.pixelSize = std::max(1, static_cast<int32_t>(std::lround(height * 0.7f)));
            line.shrinkToFit = true;
            line.alignment = AlignmentOf(alignment);
            FontText::DrawText(screen, {{source, Color::White()}}, tint, line, fx0, fy0, fx1, fy1);
            return;
        }
        const auto runs = FontText::ParseRichText(source);
        std::size_t lines = 1;
        // Each break starts another line, so the count begins at 1.
        for (const auto& run : runs) lines += run.lineBreak ? 1 : 0;
        // The cast is unchecked: rich may be true only when label is a RichTextLabel, as
        // DrawGraphic ensures.
        const float own = static_cast<const UI::RichTextLabel&>(label).FontSize();
        FontText::Layout layout;
        layout.unitScale = unitScale;
        layout.wrap = true;
        layout.shrinkToFit = own <= 0.0f;
        layout.alignment = AlignmentOf(alignment);
        // A label's own size is in canvas units: 20 at a unitScale of 1.5 gives 30 pixels. Without
        // one, the height is shared among the lines: 100 pixels and two lines give 35, which
        // shrinkToFit may then reduce.
        layout.pixelSize = std::max(1, static_cast<int32_t>(std::lround(
                                           own > 0.0f ? own * unitScale : height * 0.7f / static_cast<float>(lines))));
        FontText::DrawText(screen, runs, tint, layout, fx0, fy0, fx1, fy1);
        return;
    }
    const std::string text = rich ? StripTags(source) : source;
    // Block glyphs grow only in whole steps: a height of 20 gives scale 2, a 16-pixel cell, and
    // the 4 pixels left over are split above and below. Under 8 pixels the scale stays 1 and the
    // clip bounds cut the glyphs.
    const int32_t scale = std::max(1, static_cast<int32_t>(height / BlockFont::CellHeight));
    const int32_t baseY = static_cast<int32_t>(std::round(y0 + (height - BlockFont::CellHeight * scale) * 0.5f));
    int32_t cx0, cx1, cy0, cy1;
    PixelSpan(x0, x1, cx0, cx1);
    PixelSpan(y0, y1, cy0, cy1);
    BlockFont::Draw(screen, text, cx0, baseY, scale, Color(color.r, color.g, color.b, alpha), cx0, cy0, cx1, cy1);
}

void DrawGraphic(FrameBuffer& screen, const CanvasMapping& m, const UI::Graphic& graphic) {
    auto rect = graphic.GetRectTransform();
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // Takes the box around all the corners, so a rotated graphic is drawn upright, filling its
    // bounding box.
    float x0 = m.X(corners[0].x), x1 = x0, y0 = m.Y(corners[0].y), y1 = y0;
    for (const auto& corner : corners) {
        x0 = std::min(x0, m.X(corner.x));
        x1 = std::max(x1, m.X(corner.x));
        y0 = std::min(y0, m.Y(corner.y));
        y1 = std::max(y1, m.Y(corner.y));
    }
    if (x1 <= x0 || y1 <= y0) return;
    if (auto* image = dynamic_cast<const UI::Image*>(&graphic)) {
        DrawImage(screen, *image, x0, y0, x1, y1);
    } else if (auto* text = dynamic_cast<const UI::Text*>(&graphic)) {
        DrawLabel(screen, graphic, text->GetText(), false, m.scaleY, text->Alignment(), x0, y0, x1, y1);
    } else if (auto* rich = dynamic_cast<const UI::RichTextLabel*>(&graphic)) {
        // Pixels per unit of the label's own rectangle, for sizes given in canvas units.
        const float localHeight = rect->GetRect().height;
        // Measuring the drawn height against the local one takes in any scale on the label or its
        // parents, which the canvas mapping alone does not know about.
        const float unitScale = localHeight > 0.0f ? (y1 - y0) / localHeight : m.scaleY;
        DrawLabel(screen, graphic, rich->GetText(), true, unitScale, rich->Alignment(), x0, y0, x1, y1);
    }
}

// The canvas checks apply to children only. The starting object's canvas was already accepted by
// PaintCanvases, so its own OverrideSorting must not stop it here.
void Walk(FrameBuffer& screen, const CanvasMapping& m, const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<const UI::Graphic*>(object.ComponentAt(i));
        if (graphic && graphic->Enabled()) DrawGraphic(screen, m, *graphic);
    }
    const Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const GameObject& child = t.ChildAt(i).Owner();
        if (!child.ActiveInHierarchy()) continue;
        if (auto canvas = child.GetComponent<UI::Canvas>()) {
            // A disabled canvas hides its elements; one sorting on its own is drawn in its turn.
            if (!canvas->Enabled() || canvas->OverrideSorting()) continue;
        }
        Walk(screen, m, child);
    }
}

}  // namespace

void PaintCanvases(FrameBuffer& screen) {
    std::vector<Ref<UI::Canvas>> sorters;
    for (auto& canvas : FindObjectsOfType<UI::Canvas>()) {
        if (!canvas->Enabled()) continue;
        if (!canvas->IsRootCanvas() && !canvas->OverrideSorting()) continue;
        // A nested canvas inside a disabled one draws nothing.
        bool hidden = false;
        // Walk only looks downwards from where it starts, so a disabled canvas higher up has to be
        // found here. One at any level is enough to hide this canvas.
        for (auto parent = canvas->transform()->Parent(); parent && !hidden; parent = parent->Parent()) {
            if (auto above = parent->Owner().GetComponent<UI::Canvas>()) hidden = !above->Enabled();
        }
        if (!hidden) sorters.push_back(canvas);
    }
    // Stable, so canvases with equal sorting order are painted in the order they were found.
    std::stable_sort(sorters.begin(), sorters.end(), [](const Ref<UI::Canvas>& a, const Ref<UI::Canvas>& b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    for (auto& canvas : sorters) {
        auto root = canvas->RootCanvas();
        // A nested canvas uses its root's mapping. Its own rectangle may cover just part of the
        // root, and mapping from that would stretch it over the whole screen.
        const CanvasMapping mapping = MappingOf(root ? *root : *canvas, screen);
        Walk(screen, mapping, canvas->Owner());
    }
}

}  // namespace Engine::detail
