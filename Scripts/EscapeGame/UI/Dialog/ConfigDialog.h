#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

// The settings dialog's parameter: no fields; the back key closes it, over the shared background.
class ConfigDialogParameter final : public Core::IDialogParameter {
public:
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }
};

class ConfigDialogResult final : public Core::IDialogResult {
public:
    enum class ResultType : int32_t { None = 0, Hint = 1, Answer = 2 };

    explicit ConfigDialogResult(ResultType userResultType = ResultType::None) : _userResultType(userResultType) {}
    static const std::shared_ptr<ConfigDialogResult>& Default() {
        static const auto instance = std::make_shared<ConfigDialogResult>(ResultType::None);
        return instance;
    }
    Core::DialogResultType DialogResultType() const override { return Core::DialogResultType::Close; }
    ResultType UserResultType() const noexcept { return _userResultType; }

private:
    ResultType _userResultType;
};

// The game's settings: the music and effect volumes, which act while the sliders move and are
// saved at every close of the dialog (whichever way it closes, a cancelled close included);
// the first tutorial again; and three web pages in the system browser, whose addresses are
// the project settings' links under PrivacyPolicyLink, LicenseLink and DeveloperPageLink.
// A link the settings lack is reported and its button opens nothing.
class ConfigDialog final : public GameDialogBase<ConfigDialogParameter, ConfigDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ConfigDialog")

public:
    static constexpr std::string_view PrivacyPolicyLink = "privacyPolicy";
    static constexpr std::string_view LicenseLink = "license";
    static constexpr std::string_view DeveloperPageLink = "developerPage";

    ConfigDialog() : GameDialogBase(CoveredDialog::Hides) {}
    static void DescribeFields(Engine::FieldTable<ConfigDialog>& t) {
        t.Inherit<GameDialogBase<ConfigDialogParameter, ConfigDialogResult>>();
        t.Field("_tutorial1", &ConfigDialog::_tutorial1);
        t.Field("_privacyPolicyButton", &ConfigDialog::_privacyPolicyButton);
        t.Field("_licenseButton", &ConfigDialog::_licenseButton);
        t.Field("_anotherGameButton", &ConfigDialog::_anotherGameButton);
        t.Field("_bgmSlider", &ConfigDialog::_bgmSlider);
        t.Field("_seSlider", &ConfigDialog::_seSlider);
        DescribeAnimationFields(t);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::Config); }

    // Opens the address of a link of the project settings in the system browser.
    static void OpenLink(std::string_view link);

protected:
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<> ShowTutorialAsync(Engine::CancellationToken token);

    Engine::Ref<Core::OrvantaButton> _tutorial1;
    Engine::Ref<Core::OrvantaButton> _privacyPolicyButton;
    Engine::Ref<Core::OrvantaButton> _licenseButton;
    Engine::Ref<Core::OrvantaButton> _anotherGameButton;
    Engine::Ref<Engine::UI::Slider> _bgmSlider;
    Engine::Ref<Engine::UI::Slider> _seSlider;
};

}  // namespace OrvantaGames::Brimwald
