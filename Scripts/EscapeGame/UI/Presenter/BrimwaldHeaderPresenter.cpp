#include "Scripts/EscapeGame/UI/Presenter/BrimwaldHeaderPresenter.h"

#include <memory>
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/EscapeGame/UI/Dialog/ConfigDialog.h"
#include "Scripts/EscapeGame/UI/Dialog/HintConfirmDialog.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldHeaderPresenter)

namespace OrvantaGames::Brimwald {

namespace {

using ScreenState = Constants::ScreenState;

void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

}  // namespace

void BrimwaldHeaderPresenter::OnScreenStateChange(int32_t screenState) {
    HeaderPresenter::OnScreenStateChange(screenState);
    if (screenState == static_cast<int32_t>(ScreenState::Title)) {
        Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_configButton), false);
        Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_hintbutton), false);
        return;
    }
    if (screenState != static_cast<int32_t>(ScreenState::Game)) return;

    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_configButton), true);
    Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_hintbutton), true);
    if (_hintbutton) {
        Core::DisposableExtensions::AddTo(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                                              _hintbutton->OnClickAsObservable(), &OnHintClickAsync),
                                          StateDisposable);
    }
    if (_configButton) {
        Core::DisposableExtensions::AddTo(Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
                                              _configButton->OnClickAsObservable(), &OnConfigClickAsync),
                                          StateDisposable);
    }
    if (!system) {
        Report("BrimwaldHeaderPresenter: no BrimwaldGameSystem on the game screen; the header does not follow the game status.");
        return;
    }
    Engine::Ref<Core::Tween::TweenAnimator> animator = _showAnimator;
    Core::DisposableExtensions::AddTo(system->CurrentGameStatus().Subscribe([animator](Constants::GameStatus status) {
        if (animator) animator->Resume(status != Constants::GameStatus::Playing, false);
    }),
                                      StateDisposable);
}

Engine::Task<> BrimwaldHeaderPresenter::OnHintClickAsync(Engine::CancellationToken token) {
    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    if (!system || system->CurrentGameStatus().Value() == Constants::GameStatus::Event) co_return;
    auto dialogs = Core::DialogManager::Instance();
    if (!dialogs) co_return;
    auto parameter = std::make_shared<HintConfirmDialogParameter>(system->GetNextSolveMysteryType());
    auto opening = dialogs->OpenDialogAsync<HintConfirmDialogParameter, HintConfirmDialogResult>(
        token, static_cast<int32_t>(Constants::DialogType::HintConfirm), parameter);
    co_await opening;
}

Engine::Task<> BrimwaldHeaderPresenter::OnConfigClickAsync(Engine::CancellationToken token) {
    auto dialogs = Core::DialogManager::Instance();
    if (!dialogs) co_return;
    auto opening = dialogs->OpenDialogAsync<ConfigDialogParameter, ConfigDialogResult>(
        token, static_cast<int32_t>(Constants::DialogType::Config), std::make_shared<ConfigDialogParameter>());
    co_await opening;
}

}  // namespace OrvantaGames::Brimwald
