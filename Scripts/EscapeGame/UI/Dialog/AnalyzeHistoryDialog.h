#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/Data/HintData.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"
#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/MagicDetailDialog.h"

namespace OrvantaGames::Brimwald {

class AnalyzeHistoryDialogParameter final : public Core::IDialogParameter {
public:
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }
};

class AnalyzeHistoryDialogResult final : public CloseDialogResult<AnalyzeHistoryDialogResult> {};

// Pages through the active analyses, one page slot each, with arrows as the hint dialog has
// them. The analysis records are loaded once, at the first opening that finds any. An active
// analysis without a record is skipped, and no more analyses are shown than there are slots
// (both reported). With no analysis to show no slot and no arrow is shown.
class AnalyzeHistoryDialog final : public GameDialogBase<AnalyzeHistoryDialogParameter, AnalyzeHistoryDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.AnalyzeHistoryDialog")

public:
    AnalyzeHistoryDialog() { _analyzeHistoryDataList.reserve(5); }
    static void DescribeFields(Engine::FieldTable<AnalyzeHistoryDialog>& t) {
        t.Inherit<GameDialogBase<AnalyzeHistoryDialogParameter, AnalyzeHistoryDialogResult>>();
        t.Field("_prevButton", &AnalyzeHistoryDialog::_prevButton);
        t.Field("_nextButton", &AnalyzeHistoryDialog::_nextButton);
        t.Field("_hintContents", &AnalyzeHistoryDialog::_hintContents);
        DescribeAnimationFields(t, "_opneAnimation");
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::AnalyzeHistory); }

    // Loads the record of every analysis type but None, in declared order, unless some are
    // loaded already; missing ones are reported and left out. A cancelled token fails at once.
    Engine::Task<> LoadDataAsync(Engine::CancellationToken token);
    // The first loaded record of the type, or none.
    Engine::Ref<AnalyzeHistoryData> GetAnalyzeHistoryData(Constants::AnalyzeType analyzeType) const;
    // Shows the slot of page (when page < total) and the arrows that lead somewhere.
    void SetContentActive(int32_t page, int32_t total);
    int32_t CurrentPage() const noexcept { return _page; }
    int32_t PageCount() const noexcept { return _pageCount; }
    // Replaces where the active analyses come from (tests).
    void SetActiveAnalyzeTypeSource(ActiveAnalyzeTypeSource source) { _activeAnalyzeTypes = std::move(source); }

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;

private:
    Engine::Ref<Core::OrvantaButton> _prevButton;
    Engine::Ref<Core::OrvantaButton> _nextButton;
    std::vector<Engine::Ref<HintContent>> _hintContents;
    std::vector<Engine::Ref<AnalyzeHistoryData>> _analyzeHistoryDataList;
    ActiveAnalyzeTypeSource _activeAnalyzeTypes = GameActiveAnalyzeTypes;
    int32_t _page = 0;
    int32_t _pageCount = 0;
};

}  // namespace OrvantaGames::Brimwald
