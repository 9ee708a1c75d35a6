#pragma once

#include <memory>
#include <string>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

// One opening of the hint confirmation: the mystery asked about (None when every mystery is
// solved). The back key, the cancel button and the background close it.
class HintConfirmDialogParameter final : public Core::IDialogParameter {
public:
    explicit HintConfirmDialogParameter(Constants::MysteryType targetMysteryType) : _targetMysteryType(targetMysteryType) {}
    Constants::MysteryType TargetMysteryType() const noexcept { return _targetMysteryType; }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }

private:
    Constants::MysteryType _targetMysteryType;
};

class HintConfirmDialogResult final : public CloseDialogResult<HintConfirmDialogResult> {};

// Where the player asks for the hint or the answer of a mystery. Both ask for consent in a
// yes/no text dialog and then hand over to the game system's ShowHintAsync. The answer is
// unlocked only for the mystery whose hint was watched last; before that a locked twin of
// its button stands in its place and answers a tap with a banner. After a yes the dialog
// comes back with its loading indicator until the video flow has ended. A none result of a
// text dialog (none registered) counts as a refusal.
class HintConfirmDialog final : public GameDialogBase<HintConfirmDialogParameter, HintConfirmDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.HintConfirmDialog")

public:
    static constexpr const char* NoHintText = "確認すべきヒントはありません";
    static constexpr const char* NoAdvertisingText =
        "利用可能な広告ありません。時間をあけ、通信環境の良いところでお試しください";
    static constexpr const char* HintConsentText = "動画を視聴してヒントを見ますか？";
    static constexpr const char* NoAnswerText = "確認すべき答えはありません";
    static constexpr const char* AnswerConsentText = "動画を視聴して答えを見ますか？";
    static constexpr const char* AnswerLockedText = "答えはヒントを見た後に見ることができます";
    static constexpr int32_t AnswerLockedInformationId = 0;
    static constexpr float AnswerLockedDuration = 2.0f;

    HintConfirmDialog() : GameDialogBase(CoveredDialog::Hides) {}
    static void DescribeFields(Engine::FieldTable<HintConfirmDialog>& t) {
        t.Inherit<GameDialogBase<HintConfirmDialogParameter, HintConfirmDialogResult>>();
        t.Field("_hintButton", &HintConfirmDialog::_hintButton);
        t.Field("_answerButton", &HintConfirmDialog::_answerButton);
        t.Field("_answerLockButton", &HintConfirmDialog::_answerLockButton);
        DescribeAnimationFields(t);
        t.Field("_loadingObj", &HintConfirmDialog::_loadingObj);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::HintConfirm); }

    // Outside Event, opens the confirmation for the game system's next mystery to solve (None
    // when all are solved) and completes when it has closed. During Event, without a game
    // system or without the dialog registered, nothing.
    static Engine::Task<> OpenForNextMysteryAsync(Engine::CancellationToken token);
    // Opens the confirmation for the mystery and completes when it has closed; without the
    // dialog manager or the dialog registered, nothing. The dialog installs this as the game
    // header's hint opener when it is made, and takes it away when it is destroyed.
    static Engine::Task<> OpenForMysteryAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType);
    // Shows the text in a Note text dialog and completes when it has closed; a cancelled token
    // fails at once.
    static Engine::Task<> OpenNoHintAsync(Engine::CancellationToken token, std::string text);

    // Hides the loading indicator and shows the answer button when the answer is unlocked
    // (no mystery left, or its hint is the confirmed one), its locked twin otherwise.
    void RefreshAnswerButton();

protected:
    void OnCreatedInternal() override;
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> ResumeInternalAsync(Engine::CancellationToken token) override {
        return ResumeShowingLoadingAsync(token, _showLoading, _loadingObj);
    }
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override {
        return CloseHidingLoadingAsync(token, _loadingObj);
    }
    void OnDestroy() override;

private:
    Constants::MysteryType TargetMysteryType() const;
    static Engine::Task<> OnHintAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self);
    static Engine::Task<> OnAnswerAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self);
    // The consent question with _confirmed set while it is open; true for a yes.
    static Engine::Task<bool> AskConsentAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self,
                                              std::string text);
    static Engine::Task<> ShowHintAsync(Engine::CancellationToken token, Engine::Ref<HintConfirmDialog> self,
                                        Constants::MysteryType mysteryType, int32_t hintIndex);

    Engine::Ref<Core::OrvantaButton> _hintButton;
    Engine::Ref<Core::OrvantaButton> _answerButton;
    Engine::Ref<Core::OrvantaButton> _answerLockButton;
    Engine::Ref<Engine::GameObject> _loadingObj;
    Core::SimpleDisposable _answerButtonDisposable;
    bool _showLoading = false;
    bool _confirmed = false;
};

}  // namespace OrvantaGames::Brimwald
