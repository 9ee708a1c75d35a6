#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine {

// The text of a .txt file under Resources/, or of a .json file there that is neither a
// typed record nor an object template.
class TextAsset final : public Object {
    ENGINE_TYPE_NAME("Engine.TextAsset")
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const noexcept { return _text; }

private:
    std::string _text;
};

}  // namespace Engine
