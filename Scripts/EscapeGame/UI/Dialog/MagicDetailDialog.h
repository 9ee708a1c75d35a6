#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RichTextLabel.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

// Where the magic dialogs learn which analyses are active: by default the game system's list
// (empty in this game; also empty without a game system).
using ActiveAnalyzeTypeSource = std::function<std::vector<Constants::AnalyzeType>()>;
std::vector<Constants::AnalyzeType> GameActiveAnalyzeTypes();

class MagicDetailDialogParameter final : public Core::IDialogParameter {
public:
    explicit MagicDetailDialogParameter(std::shared_ptr<Brimwald::InventoryStockModel> inventoryStockModel)
        : _inventoryStockModel(std::move(inventoryStockModel)) {}
    const std::shared_ptr<Brimwald::InventoryStockModel>& InventoryStockModel() const noexcept { return _inventoryStockModel; }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }

private:
    std::shared_ptr<Brimwald::InventoryStockModel> _inventoryStockModel;
};

class MagicDetailDialogResult final : public CloseDialogResult<MagicDetailDialogResult> {};

// Shows one magic item: its picture and description. For the Barrel (type value 3), while
// some analysis is active, an analysis button opens the analysis history on top. Opening it
// clears the game system's selection.
class MagicDetailDialog final : public GameDialogBase<MagicDetailDialogParameter, MagicDetailDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.MagicDetailDialog")

public:
    static constexpr int32_t AnalyzeItemTypeValue = 3;

    MagicDetailDialog() : GameDialogBase(CoveredDialog::Hides) {}
    static void DescribeFields(Engine::FieldTable<MagicDetailDialog>& t) {
        t.Inherit<GameDialogBase<MagicDetailDialogParameter, MagicDetailDialogResult>>();
        t.Field("_magicImage", &MagicDetailDialog::_magicImage);
        t.Field("_descriptionText", &MagicDetailDialog::_descriptionText);
        t.Field("_analyzeDetailButton", &MagicDetailDialog::_analyzeDetailButton);
        DescribeAnimationFields(t);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::MagicDetail); }

    const std::shared_ptr<InventoryStockModel>& TargetModel() const noexcept { return _targetModel; }
    // Replaces where the active analyses come from (tests).
    void SetActiveAnalyzeTypeSource(ActiveAnalyzeTypeSource source) { _activeAnalyzeTypes = std::move(source); }

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override;

private:
    Engine::Ref<Engine::UI::Image> _magicImage;
    Engine::Ref<Engine::UI::RichTextLabel> _descriptionText;
    Engine::Ref<Core::OrvantaButton> _analyzeDetailButton;
    std::shared_ptr<InventoryStockModel> _targetModel;
    ActiveAnalyzeTypeSource _activeAnalyzeTypes = GameActiveAnalyzeTypes;
};

}  // namespace OrvantaGames::Brimwald
