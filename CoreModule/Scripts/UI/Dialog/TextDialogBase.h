#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/RichTextLabel.h"

namespace OrvantaGames::Core {

// A ready-made dialog that shows a text with either a yes and a no button (YesNo) or one
// close button (every other layout); the back key gives Close, as the close button does.
// The YesNo layout needs both answer buttons: a missing one fails the opening's set-up with
// InvalidOperationException naming it; the close button stays optional.
class TextDialogBase : public DialogBase<TextBaseDialogParameter, TextDialogResult> {
public:
    static void DescribeFields(Engine::FieldTable<TextDialogBase>& t) {
        t.Inherit<DialogBase<TextBaseDialogParameter, TextDialogResult>>();
        t.Field("_text", &TextDialogBase::_text);
        t.Field("_yesButton", &TextDialogBase::_yesButton);
        t.Field("_noButton", &TextDialogBase::_noButton);
        t.Field("_opneAnimation", &TextDialogBase::_opneAnimation);
        t.Field("_closeAnimation", &TextDialogBase::_closeAnimation);
    }

    std::shared_ptr<TextDialogResult> CancelValue() const override { return _cancelValue; }
    std::shared_ptr<TextDialogResult> CloseValue() const override { return _closeValue; }

protected:
    TextDialogBase() = default;

    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override;
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override;

private:
    Engine::Ref<Engine::UI::RichTextLabel> _text;
    Engine::Ref<OrvantaButton> _yesButton;
    Engine::Ref<OrvantaButton> _noButton;
    Engine::Ref<Tween::TweenAnimator> _opneAnimation;
    Engine::Ref<Tween::TweenAnimator> _closeAnimation;
    std::shared_ptr<TextDialogResult> _cancelValue = std::make_shared<TextDialogResult>(DialogResultType::Close);
    std::shared_ptr<TextDialogResult> _closeValue = std::make_shared<TextDialogResult>(DialogResultType::Close);
};

}  // namespace OrvantaGames::Core
