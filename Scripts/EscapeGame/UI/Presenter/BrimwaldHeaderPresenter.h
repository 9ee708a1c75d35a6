#pragma once

#include <cstdint>
#include <functional>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/VirtualScene/HeaderPresenter.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The game window's header: the hint button and the config button. On the game screen they
// are shown and bound to the current game system, and the header slides in while the game is
// Playing and out otherwise; on the title screen both buttons are hidden.
//
// The hint click (ignored during an event) opens the hint confirmation for the next unsolved
// mystery, the config click the config dialog. Both dialogs are opened through the openers
// below, since their parameter types belong to the dialogs: the hint confirmation dialog
// (id 6) and the config dialog (id 8) install them. A click with no opener installed is
// reported and opens nothing.
class BrimwaldHeaderPresenter final : public Core::HeaderPresenter {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldHeaderPresenter")

public:
    // Opens the hint confirmation dialog for a mystery and waits for it to close.
    using HintConfirmOpener = std::function<Engine::Task<>(Engine::CancellationToken, Constants::MysteryType)>;
    // Opens the config dialog and waits for it to close.
    using ConfigOpener = std::function<Engine::Task<>(Engine::CancellationToken)>;

    BrimwaldHeaderPresenter() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldHeaderPresenter>& t) {
        t.Inherit<Core::HeaderPresenter>();
        t.Field("_hintbutton", &BrimwaldHeaderPresenter::_hintbutton);
        t.Field("_configButton", &BrimwaldHeaderPresenter::_configButton);
        t.Field("_showAnimator", &BrimwaldHeaderPresenter::_showAnimator);
    }

    // Replace the opener (none puts back the default, which reports and opens nothing).
    static void SetHintConfirmOpener(HintConfirmOpener opener);
    static void SetConfigOpener(ConfigOpener opener);

protected:
    void OnScreenStateChange(int32_t screenState) override;

private:
    static Engine::Task<> OnHintClickAsync(Engine::CancellationToken token);
    static Engine::Task<> OnConfigClickAsync(Engine::CancellationToken token);
    static HintConfirmOpener& HintConfirm();
    static ConfigOpener& Config();

    Engine::Ref<Core::OrvantaButton> _hintbutton;
    Engine::Ref<Core::OrvantaButton> _configButton;
    Engine::Ref<Core::Tween::TweenAnimator> _showAnimator;
};

}  // namespace OrvantaGames::Brimwald
