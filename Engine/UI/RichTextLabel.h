#pragma once

#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// A UI label whose text may carry markup tags ("<color=#ff0000>"); the renderer reads the
// tags, this component only holds the text.
class RichTextLabel final : public Graphic {
    ENGINE_TYPE_NAME("Engine.UI.RichTextLabel")
public:
    RichTextLabel() = default;

    static void DescribeFields(FieldTable<RichTextLabel>& t) {
        t.Inherit<Graphic>();
        t.Field("_text", &RichTextLabel::_text);
    }

    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace Engine::UI
