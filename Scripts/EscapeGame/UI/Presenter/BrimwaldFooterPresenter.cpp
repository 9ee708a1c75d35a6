/*
 * Keeps the camera buttons in step with the current cut and turns their clicks into camera changes
 * on the game system. A screen change first renews the holder of the subscriptions; the game
 * screen then binds three kinds of source to it: the current camera, the game status and the
 * button clicks. Camera changes lead to UpdateButtons, which reads the state afresh from the game
 * system, while clicks go straight to that system and do not touch the buttons here.
 */
#include "Scripts/EscapeGame/UI/Presenter/BrimwaldFooterPresenter.h"

#include <exception>
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Constants.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldFooterPresenter)

namespace OrvantaGames::Brimwald {

namespace {

using Cut = Constants::CameraCutType;

void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) { Core::Extensions::TryChangeActive(object, active); }
void SetActive(const Engine::Ref<Core::OrvantaButton>& button, bool active) {
    Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(button), active);
}

}  // namespace

void BrimwaldFooterPresenter::OnScreenStateChange(int32_t screenState) {
    FooterPresenter::OnScreenStateChange(screenState);
    // Done on every screen change, before the new bindings are added, so that a second entry to
    // the game screen does not leave each click handled twice.
    _stateDisposable.Setup(Engine::Ref<Engine::Component>(this));
    if (screenState == static_cast<int32_t>(Constants::ScreenState::Game)) BindGameEvent();
}

// Sets each button and its holder to the same state. A cut with no left neighbour, a right
// neighbour and no back target, for example, leaves only the right pair active. Without a game
// system the buttons keep their last state.
void BrimwaldFooterPresenter::UpdateButtons() {
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!system) return;
    // A cut without settings has no neighbours to offer; back follows the back targets.
    const auto& data = system->CurrentCameraData().Value();
    const bool left = data && data->leftCutType != Cut::None;
    const bool back = system->CanCameraBack();
    const bool right = data && data->rightCutType != Cut::None;
    SetActive(_leftButtonRoot, left);
    SetActive(_bottomButtonRoot, back);
    SetActive(_rightButtonRoot, right);
    SetActive(_leftButton, left);
    SetActive(_bottomButton, back);
    SetActive(_rightButton, right);
}

void BrimwaldFooterPresenter::BindGameEvent() {
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!system) {
        Report("BrimwaldFooterPresenter: no BrimwaldGameSystem on the game screen; the camera buttons are not bound.");
        return;
    }
    Engine::Ref<BrimwaldFooterPresenter> self(this);
    // Without a camera manager only the following of the cut is lost; the slide and the clicks are
    // still bound below. An empty cut is skipped, so the buttons keep the state of the last real
    // one.
    if (auto cameras = CameraManager::Instance()) {
        Core::DisposableExtensions::AddTo(cameras->CurrentCamera().Subscribe([self](const Engine::Ref<CameraCut>& cut) {
            if (cut && self) self->UpdateButtons();
        }),
                                          _stateDisposable);
    }
    // The lambda gets its own reference to the animator, so it does not need this presenter.
    // Playing calls Resume(false, false), which slides the footer in; any other status calls
    // Resume(true, false), which slides it out.
    Engine::Ref<Core::Tween::TweenAnimator> animator = _showAnimator;
    Core::DisposableExtensions::AddTo(system->CurrentGameStatus().Subscribe([animator](Constants::GameStatus status) {
        if (animator) animator->Resume(status != Constants::GameStatus::Playing, false);
    }),
                                      _stateDisposable);

    // Binds one button, or nothing if the button is not set. The game system and the camera data
    // are looked up at the click, not at binding, so the neighbour used is that of the cut current
    // at that moment.
    auto onClick = [this](const Engine::Ref<Core::OrvantaButton>& button, auto action) {
        if (!button) return;
        Core::DisposableExtensions::AddTo(button->OnClickAsObservable().Subscribe([action](Engine::Rx::Unit) {
            auto current = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
            if (!current) return;
            const auto& data = current->CurrentCameraData().Value();
            if (data) action(*current, *data);
        }),
                                          _stateDisposable);
    };
    onClick(_leftButton, [](BrimwaldGameSystem& current, const BrimwaldGameSystem::RelatedCameraData& data) {
        current.ChangeCamera(data.leftCutType, Constants::ChangeCameraCutType::Normal);
    });
    onClick(_bottomButton, [](BrimwaldGameSystem& current, const BrimwaldGameSystem::RelatedCameraData&) {
        current.BackCamera();
    });
    onClick(_rightButton, [](BrimwaldGameSystem& current, const BrimwaldGameSystem::RelatedCameraData& data) {
        current.ChangeCamera(data.rightCutType, Constants::ChangeCameraCutType::Normal);
    });
}

}  // namespace OrvantaGames::Brimwald
