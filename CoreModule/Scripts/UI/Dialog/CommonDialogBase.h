#pragma once

#include <memory>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/Dialog/CommonDialogParameter.h"
#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Button.h"

namespace OrvantaGames::Core {

// A ready-made dialog with either one close button (Note) or a negative and a positive
// button (every other layout), answering No and Yes; the back key gives Cancel. Its open and
// close are one tween animation each. All three buttons must be set: a missing one fails the
// opening's set-up with InvalidOperationException naming it.
class CommonDialogBase : public DialogBase<CommonDialogParameter, CommonDialogResult> {
public:
    static void DescribeFields(Engine::FieldTable<CommonDialogBase>& t) {
        t.Inherit<DialogBase<CommonDialogParameter, CommonDialogResult>>();
        t.Field("_negativeButton", &CommonDialogBase::_negativeButton);
        t.Field("_positiveButton", &CommonDialogBase::_positiveButton);
        t.Field("_opneAnimation", &CommonDialogBase::_opneAnimation);
        t.Field("_closeAnimation", &CommonDialogBase::_closeAnimation);
    }

    std::shared_ptr<CommonDialogResult> CancelValue() const override { return _cancelValue; }
    std::shared_ptr<CommonDialogResult> CloseValue() const override { return _closeValue; }

protected:
    CommonDialogBase() = default;

    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override;
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override;

private:
    std::shared_ptr<CommonDialogResult> _cancelValue = std::make_shared<CommonDialogResult>(DialogResultType::Cancel);
    std::shared_ptr<CommonDialogResult> _closeValue = std::make_shared<CommonDialogResult>(DialogResultType::Close);
    Engine::Ref<Engine::UI::Button> _negativeButton;
    Engine::Ref<Engine::UI::Button> _positiveButton;
    Engine::Ref<Tween::TweenAnimator> _opneAnimation;
    Engine::Ref<Tween::TweenAnimator> _closeAnimation;
};

}  // namespace OrvantaGames::Core
