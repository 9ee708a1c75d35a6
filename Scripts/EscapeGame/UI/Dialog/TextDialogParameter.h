#pragma once

#include <string>

#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"

namespace OrvantaGames::Brimwald {

// The game's text dialog parameter: a text and a layout (Note or YesNo); the back key and
// the cancel button may close it, over the shared background.
class TextDialogParameter final : public Core::TextBaseDialogParameter {
public:
    TextDialogParameter(std::string displayText, Core::DialogButtonType dialogButtonType)
        : TextBaseDialogParameter(std::move(displayText), dialogButtonType) {}
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }
};

}  // namespace OrvantaGames::Brimwald
