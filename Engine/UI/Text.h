#pragma once

#include <string>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextAlignment.h"

namespace Engine::UI {

// A UI element that draws a line of text: 0.7 of the rectangle's height, made smaller when the
// line would be wider than the rectangle, vertically centred and placed across by Alignment.
class Text final : public Graphic {
    ENGINE_TYPE_NAME("Engine.UI.Text")
public:
    Text() = default;

    static void DescribeFields(FieldTable<Text>& t) {
        t.Inherit<Graphic>();
        t.Field("_text", &Text::_text);
        t.Field("_alignment", &Text::_alignment);
    }

    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    TextAlignment Alignment() const noexcept { return _alignment; }
    void SetAlignment(TextAlignment alignment) noexcept { _alignment = alignment; }

private:
    std::string _text;
    TextAlignment _alignment = TextAlignment::Left;
};

}  // namespace Engine::UI
