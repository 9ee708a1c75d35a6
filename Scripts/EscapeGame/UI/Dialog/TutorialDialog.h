#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RichTextLabel.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/Data/HintData.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

// One page slot of the tutorial: a picture and a text.
class TutorialContent final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TutorialContent")

public:
    TutorialContent() = default;
    static void DescribeFields(Engine::FieldTable<TutorialContent>& t) {
        t.Field("_image", &TutorialContent::_image);
        t.Field("_text", &TutorialContent::_text);
    }

    void Setup(const TutorialData::TutorialDescriptionInfo& info);
    // No sprite, empty text.
    void Cleanup();

private:
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::RichTextLabel> _text;
};

// One opening of the tutorial dialog: which tutorial. Only the close button closes it.
class TutorialDialogParameter final : public Core::IDialogParameter {
public:
    explicit TutorialDialogParameter(Constants::TutorialType tutorialType) : _tutorialType(tutorialType) {}
    Constants::TutorialType TutorialType() const noexcept { return _tutorialType; }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return false; }
    bool DisplayBgImage() const override { return true; }

private:
    Constants::TutorialType _tutorialType;
};

class TutorialDialogResult final : public CloseDialogResult<TutorialDialogResult> {};

// Pages through the pages of a tutorial record, one slot shown at a time, with a back and a
// next arrow shown only where they lead somewhere. The record is loaded at each opening and
// released at each close; every opening starts on the first page. A missing record is
// reported and opens with no page (no slot, no arrow); the close button still closes.
class TutorialDialog final : public GameDialogBase<TutorialDialogParameter, TutorialDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TutorialDialog")

public:
    TutorialDialog() = default;
    static void DescribeFields(Engine::FieldTable<TutorialDialog>& t) {
        t.Inherit<GameDialogBase<TutorialDialogParameter, TutorialDialogResult>>();
        t.Field("_prevButton", &TutorialDialog::_prevButton);
        t.Field("_nextButton", &TutorialDialog::_nextButton);
        t.Field("_tutorialContents", &TutorialDialog::_tutorialContents);
        DescribeAnimationFields(t);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::Tutorial); }

    // Shows the slot at index and the arrows that lead somewhere among total pages.
    void SetContentActive(int32_t index, int32_t total);
    int32_t CurrentPage() const noexcept { return _page; }
    const Engine::Ref<TutorialData>& LoadedTutorialData() const noexcept { return _tutorialData; }

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override;

private:
    Engine::Ref<Core::OrvantaButton> _prevButton;
    Engine::Ref<Core::OrvantaButton> _nextButton;
    std::vector<Engine::Ref<TutorialContent>> _tutorialContents;
    Engine::Ref<TutorialData> _tutorialData;
    int32_t _page = 0;
    int32_t _pageCount = 0;
};

}  // namespace OrvantaGames::Brimwald
