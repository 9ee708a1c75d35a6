#pragma once

#include <string>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextAlignment.h"

namespace Engine::UI {

// A UI label whose text may carry markup tags (colour, size, bold, line breaks; see the
// renderer's rich-text runs); the renderer reads the tags, this component only holds the text.
// Its lines wrap at the rectangle's width. The font size is in canvas units; 0 (the default)
// sizes the text to its rectangle: each line 0.7 of the rectangle's height divided by the
// line count, made smaller until the wrapped text fits. Each line is placed across the
// rectangle by Alignment.
class RichTextLabel final : public Graphic {
    ENGINE_TYPE_NAME("Engine.UI.RichTextLabel")
public:
    RichTextLabel() = default;

    static void DescribeFields(FieldTable<RichTextLabel>& t) {
        t.Inherit<Graphic>();
        t.Field("_text", &RichTextLabel::_text);
        t.Field("_fontSize", &RichTextLabel::_fontSize);
        t.Field("_alignment", &RichTextLabel::_alignment);
    }

    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const noexcept { return _fontSize; }
    void SetFontSize(float size) noexcept { _fontSize = size > 0.0f ? size : 0.0f; }
    TextAlignment Alignment() const noexcept { return _alignment; }
    void SetAlignment(TextAlignment alignment) noexcept { _alignment = alignment; }

private:
    std::string _text;
    float _fontSize = 0.0f;
    TextAlignment _alignment = TextAlignment::Left;
};

}  // namespace Engine::UI
