#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

class HintHistoryDialogParameter final : public Core::IDialogParameter {
public:
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }
};

class HintHistoryDialogResult final : public Core::IDialogResult {
public:
    enum class ResultType : int32_t { None = 0, Hint = 1, Answer = 2 };

    explicit HintHistoryDialogResult(ResultType userResultType) : _userResultType(userResultType) {}
    static const std::shared_ptr<HintHistoryDialogResult>& Default() {
        static const auto instance = std::make_shared<HintHistoryDialogResult>(ResultType::None);
        return instance;
    }
    ResultType UserResultType() const noexcept { return _userResultType; }
    Core::DialogResultType DialogResultType() const override { return Core::DialogResultType::Close; }

private:
    ResultType _userResultType;
};

// Lists every mystery by its title, in progression order, with a button that shows its
// answer; only the solved ones are shown. An answer viewed before opens at once; otherwise
// the button carries an overlay and asks for consent and a rewarded video, after which the
// answer is viewed for good. The list is built once per dialog object. A none result of a
// text dialog (none registered) counts as a refusal.
class HintHistoryDialog final : public GameDialogBase<HintHistoryDialogParameter, HintHistoryDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.HintHistoryDialog")

public:
    static constexpr const char* ConsentText =
        "動画を視聴して答えを見ますか？\n\n※クリアしているので次からは動画視聴なしで見れます";
    static constexpr const char* NoAdvertisingText = "現在利用可能な広告がありません。少し間を開けてからご利用ください。";
    static constexpr const char* RewardNotEarnedText =
        "広告を視聴できませんでした。\n\n繰り返し視聴できない場合、少し間を開けてからご利用ください。";

    struct ButtonInfo {
        Constants::MysteryType mysteryType = Constants::MysteryType::None;
        std::string titleText;
        Engine::Ref<Core::OrvantaButton> button;
    };

    HintHistoryDialog() : GameDialogBase(CoveredDialog::Hides) { _buttons.reserve(100); }
    static void DescribeFields(Engine::FieldTable<HintHistoryDialog>& t) {
        t.Inherit<GameDialogBase<HintHistoryDialogParameter, HintHistoryDialogResult>>();
        t.Field("_answerButtonTemplate", &HintHistoryDialog::_answerButtonTemplate);
        DescribeAnimationFields(t);
        t.Field("_loadingObj", &HintHistoryDialog::_loadingObj);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::HintHistory); }

    // Builds the list the first time: a copy of the answer-button template per mystery of the
    // game system, labelled with the mystery's title; the template is then hidden. Later
    // calls, and calls without a game system, do nothing.
    void Setup();
    const std::vector<ButtonInfo>& Buttons() const noexcept { return _buttons; }

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> ResumeInternalAsync(Engine::CancellationToken token) override {
        return ResumeShowingLoadingAsync(token, _showLoading, _loadingObj);
    }
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override {
        return CloseHidingLoadingAsync(token, _loadingObj);
    }

private:
    static Engine::Task<> OnAnswerAsync(Engine::CancellationToken token, Engine::Ref<HintHistoryDialog> self,
                                        Constants::MysteryType mysteryType, Engine::Ref<Core::OrvantaButton> button);

    Engine::Ref<Core::OrvantaButton> _answerButtonTemplate;
    Engine::Ref<Engine::GameObject> _loadingObj;
    std::vector<ButtonInfo> _buttons;
    bool _showLoading = false;
    bool _confirmed = false;
};

}  // namespace OrvantaGames::Brimwald
