#pragma once

#include <string>

#include "CoreModule/Scripts/UI/Dialog/IDialogParameter.h"

namespace OrvantaGames::Core {

// The parameter of the common dialog: a layout and whether it may be cancelled; never a
// background image.
class CommonDialogParameter : public IDialogParameter {
public:
    CommonDialogParameter(DialogButtonType dialogType, bool enableCancel)
        : _dialogType(dialogType), _enableCancel(enableCancel) {}

    DialogButtonType DialogType() const override { return _dialogType; }
    bool EnableCancel() const override { return _enableCancel; }
    bool DisplayBgImage() const override { return false; }

private:
    DialogButtonType _dialogType;
    bool _enableCancel;
};

class CommonDialogResult : public IDialogResult {
public:
    explicit CommonDialogResult(Core::DialogResultType dialogResultType) : _dialogResultType(dialogResultType) {}
    Core::DialogResultType DialogResultType() const override { return _dialogResultType; }

private:
    Core::DialogResultType _dialogResultType;
};

// The parameter of the text dialogs: a text and a layout. The framework's own parameter
// allows no cancel and no background; a game's parameter may override both.
class TextBaseDialogParameter : public IDialogParameter {
public:
    TextBaseDialogParameter(std::string displayText, DialogButtonType dialogButtonType)
        : _dialogType(dialogButtonType), _displayText(std::move(displayText)) {}

    DialogButtonType DialogType() const override { return _dialogType; }
    void SetDialogType(DialogButtonType value) { _dialogType = value; }
    const std::string& DisplayText() const noexcept { return _displayText; }
    bool EnableCancel() const override { return false; }
    bool DisplayBgImage() const override { return false; }

private:
    DialogButtonType _dialogType;
    std::string _displayText;
};

class TextDialogResult : public IDialogResult {
public:
    explicit TextDialogResult(Core::DialogResultType dialogResultType) : _dialogResultType(dialogResultType) {}
    Core::DialogResultType DialogResultType() const override { return _dialogResultType; }

private:
    Core::DialogResultType _dialogResultType;
};

}  // namespace OrvantaGames::Core
