#pragma once

#include "CoreModule/Scripts/Common/CanvasOrder.h"

namespace OrvantaGames::Core {

// The parameter record of one opening of a dialog. It decides, for that opening, the
// button layout, whether the back key, the cancel button and a tap on the shared
// background may cancel the dialog, and whether that background is shown behind it.
class IDialogParameter {
public:
    virtual ~IDialogParameter() = default;
    virtual DialogButtonType DialogType() const = 0;
    virtual bool EnableCancel() const = 0;
    virtual bool DisplayBgImage() const = 0;
};

// The result record of one opening of a dialog.
class IDialogResult {
public:
    virtual ~IDialogResult() = default;
    virtual Core::DialogResultType DialogResultType() const = 0;
};

}  // namespace OrvantaGames::Core
