#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/VirtualScene/FooterPresenter.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Brimwald {

// The game window's footer: the camera buttons left, back and right. On the game screen it
// follows the current cut: left and right (with their holders) are shown when the cut's
// settings name that neighbour, back when the cut has a back target; a cut without settings
// shows neither left nor right. It slides in while the game is Playing and out otherwise.
// Its bindings last until the next screen change or its destruction; other screens leave
// the buttons as they stand.
class BrimwaldFooterPresenter final : public Core::FooterPresenter {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldFooterPresenter")

public:
    BrimwaldFooterPresenter() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldFooterPresenter>& t) {
        t.Inherit<Core::FooterPresenter>();
        t.Field("_leftButton", &BrimwaldFooterPresenter::_leftButton);
        t.Field("_bottomButton", &BrimwaldFooterPresenter::_bottomButton);
        t.Field("_rightButton", &BrimwaldFooterPresenter::_rightButton);
        t.Field("_leftButtonRoot", &BrimwaldFooterPresenter::_leftButtonRoot);
        t.Field("_bottomButtonRoot", &BrimwaldFooterPresenter::_bottomButtonRoot);
        t.Field("_rightButtonRoot", &BrimwaldFooterPresenter::_rightButtonRoot);
        t.Field("_showAnimator", &BrimwaldFooterPresenter::_showAnimator);
    }

    // Binds the buttons, their visibility and the slide to the current game system.
    void BindGameEvent();

protected:
    void OnScreenStateChange(int32_t screenState) override;

private:
    void UpdateButtons();

    Engine::Ref<Core::OrvantaButton> _leftButton;
    Engine::Ref<Core::OrvantaButton> _bottomButton;
    Engine::Ref<Core::OrvantaButton> _rightButton;
    Engine::Ref<Engine::GameObject> _leftButtonRoot;
    Engine::Ref<Engine::GameObject> _bottomButtonRoot;
    Engine::Ref<Engine::GameObject> _rightButtonRoot;
    Engine::Ref<Core::Tween::TweenAnimator> _showAnimator;
    Core::SimpleDisposable _stateDisposable;
};

}  // namespace OrvantaGames::Brimwald
