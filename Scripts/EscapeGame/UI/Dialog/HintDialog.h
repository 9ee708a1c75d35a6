#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RichTextLabel.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/Data/HintData.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

// One page slot of the hint dialog (and of the analysis history): a picture and a text.
class HintContent final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.HintContent")

public:
    HintContent() = default;
    static void DescribeFields(Engine::FieldTable<HintContent>& t) {
        t.Field("_image", &HintContent::_image);
        t.Field("_text", &HintContent::_text);
    }

    void Setup(const Engine::Ref<Engine::Sprite>& sprite, const std::string& text);
    void Setup(const HintData::HintDescriptionInfo& info) { Setup(info.hintSprite, info.hintText); }
    // No sprite, empty text.
    void Cleanup();

private:
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::RichTextLabel> _text;
};

// One opening of the hint dialog: the mystery and whether its hint (0) or its answer (1) is
// shown. Neither the back key nor the background closes it; only its close button does.
class HintDialogParameter final : public Core::IDialogParameter {
public:
    HintDialogParameter(Constants::MysteryType targetMysteryType, int32_t hintIndex)
        : _targetMysteryType(targetMysteryType), _hintIndex(hintIndex) {}
    Constants::MysteryType TargetMysteryType() const noexcept { return _targetMysteryType; }
    int32_t HintIndex() const noexcept { return _hintIndex; }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return false; }
    bool DisplayBgImage() const override { return true; }

private:
    Constants::MysteryType _targetMysteryType;
    int32_t _hintIndex;
};

class HintDialogResult final : public CloseDialogResult<HintDialogResult> {};

// Pages through the hint or answer record of a mystery, one slot shown at a time, with a
// back and a next arrow shown only where they lead somewhere; pages beyond the slots are
// not shown. The record is loaded at each opening and released at each close, also a
// cancelled one. A missing record is reported and opens with no page: the first slot shown
// empty, no arrow; the close button still closes.
class HintDialog final : public GameDialogBase<HintDialogParameter, HintDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.HintDialog")

public:
    HintDialog() = default;
    static void DescribeFields(Engine::FieldTable<HintDialog>& t) {
        t.Inherit<GameDialogBase<HintDialogParameter, HintDialogResult>>();
        t.Field("_prevButton", &HintDialog::_prevButton);
        t.Field("_nextButton", &HintDialog::_nextButton);
        t.Field("_hintContents", &HintDialog::_hintContents);
        DescribeAnimationFields(t);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::Hint); }

    // Opens the registered hint dialog on the mystery's hint (0) or answer (1) and completes
    // when it has closed. Without a dialog manager or a registered hint dialog it is reported
    // and completes at once.
    static Engine::Task<> OpenHintAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType,
                                        int32_t hintIndex);

    // Shows the slot of page (none when there is no slot for it) and the arrows that lead
    // somewhere among total pages.
    void SetContentActive(int32_t page, int32_t total);
    int32_t CurrentPage() const noexcept { return _page; }
    const Engine::Ref<HintData>& LoadedHintData() const noexcept { return _hintData; }

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnWillCloseAsync(Engine::CancellationToken token) override;
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override;
    void OnDestroy() override;

private:
    // Empties and hides every slot and releases the record.
    void ClearPages();
    void ReleaseHintData();

    Engine::Ref<Core::OrvantaButton> _prevButton;
    Engine::Ref<Core::OrvantaButton> _nextButton;
    std::vector<Engine::Ref<HintContent>> _hintContents;
    Engine::Ref<HintData> _hintData;
    int32_t _page = 0;
    int32_t _pageCount = 0;
};

}  // namespace OrvantaGames::Brimwald
