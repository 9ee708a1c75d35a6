#pragma once

#include <cstdint>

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
// The hint click (ignored during an event) opens the hint confirmation (id 6) for the next
// unsolved mystery, None when all are solved; the config click opens the config dialog (id 8).
// Their results are not used.
class BrimwaldHeaderPresenter final : public Core::HeaderPresenter {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldHeaderPresenter")

public:
    BrimwaldHeaderPresenter() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldHeaderPresenter>& t) {
        t.Inherit<Core::HeaderPresenter>();
        t.Field("_hintbutton", &BrimwaldHeaderPresenter::_hintbutton);
        t.Field("_configButton", &BrimwaldHeaderPresenter::_configButton);
        t.Field("_showAnimator", &BrimwaldHeaderPresenter::_showAnimator);
    }

protected:
    void OnScreenStateChange(int32_t screenState) override;

private:
    static Engine::Task<> OnHintClickAsync(Engine::CancellationToken token);
    static Engine::Task<> OnConfigClickAsync(Engine::CancellationToken token);

    Engine::Ref<Core::OrvantaButton> _hintbutton;
    Engine::Ref<Core::OrvantaButton> _configButton;
    Engine::Ref<Core::Tween::TweenAnimator> _showAnimator;
};

}  // namespace OrvantaGames::Brimwald
