#pragma once

#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// A UI element that draws a line of text.
class Text final : public Graphic {
    ENGINE_TYPE_NAME("Engine.UI.Text")
public:
    Text() = default;

    static void DescribeFields(FieldTable<Text>& t) {
        t.Inherit<Graphic>();
        t.Field("_text", &Text::_text);
    }

    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace Engine::UI
