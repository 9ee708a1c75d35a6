#pragma once

#include <memory>

#include "CoreModule/Scripts/UI/Dialog/IDialogParameter.h"
#include "Scripts/Constants.h"
#include "Scripts/Data/SolvedResult.h"

namespace OrvantaGames::Brimwald {

// One opening of the puzzle dialog: the mystery whose content is shown. The back key and
// the cancel button close it.
class MysteryDetailDialogParameter final : public Core::IDialogParameter {
public:
    explicit MysteryDetailDialogParameter(Constants::MysteryType mysteryType) : _mysteryType(mysteryType) {}

    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }

private:
    Constants::MysteryType _mysteryType;
};

// How the puzzle dialog closed: the judgement that closed it, none when it was left.
class MysteryDetailDialogResult final : public Core::IDialogResult {
public:
    explicit MysteryDetailDialogResult(std::shared_ptr<Brimwald::SolvedResult> solvedResult = nullptr)
        : _solvedResult(std::move(solvedResult)) {}
    static const std::shared_ptr<MysteryDetailDialogResult>& Default() {
        static const auto instance = std::make_shared<MysteryDetailDialogResult>();
        return instance;
    }
    const std::shared_ptr<Brimwald::SolvedResult>& SolvedResult() const noexcept { return _solvedResult; }
    Core::DialogResultType DialogResultType() const override { return Core::DialogResultType::Close; }

private:
    std::shared_ptr<Brimwald::SolvedResult> _solvedResult;
};

}  // namespace OrvantaGames::Brimwald
