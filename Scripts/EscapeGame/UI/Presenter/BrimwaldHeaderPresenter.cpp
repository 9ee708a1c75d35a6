/*
 * Shows and binds the hint and config buttons on the game screen, and routes their clicks to
 * replaceable openers. The openers are static, so one installed pair serves every instance of the
 * presenter, and the click handlers are static too and hold no presenter. The setters never store
 * an empty opener, which lets the handlers call what they get without a check.
 */
#include "Scripts/EscapeGame/UI/Presenter/BrimwaldHeaderPresenter.h"

#include <string>
#include <utility>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldHeaderPresenter)

namespace OrvantaGames::Brimwald {

namespace {

using ScreenState = Constants::ScreenState;

void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

// The returned opener gives back a finished task, so the click that awaits it ends at once after
// the report.
BrimwaldHeaderPresenter::HintConfirmOpener DefaultHintConfirm() {
    return [](Engine::CancellationToken, Constants::MysteryType) {
        Report("BrimwaldHeaderPresenter: no opener for the hint confirmation dialog (id 6); the hint click opens nothing.");
        return Engine::Task<>::CompletedTask();
    };
}

BrimwaldHeaderPresenter::ConfigOpener DefaultConfig() {
    return [](Engine::CancellationToken) {
        Report("BrimwaldHeaderPresenter: no opener for the config dialog (id 8); the config click opens nothing.");
        return Engine::Task<>::CompletedTask();
    };
}

}  // namespace

// The opener is created at the first call, so a dialog may install its own during static
// initialisation without depending on the order of source files. It is returned by reference
// because the setter assigns through it.
BrimwaldHeaderPresenter::HintConfirmOpener& BrimwaldHeaderPresenter::HintConfirm() {
    static HintConfirmOpener opener = DefaultHintConfirm();
    return opener;
}

BrimwaldHeaderPresenter::ConfigOpener& BrimwaldHeaderPresenter::Config() {
    static ConfigOpener opener = DefaultConfig();
    return opener;
}

void BrimwaldHeaderPresenter::SetHintConfirmOpener(HintConfirmOpener opener) {
    // An empty std::function would throw when called, so the reporting default takes its place.
    HintConfirm() = opener ? std::move(opener) : DefaultHintConfirm();
}

void BrimwaldHeaderPresenter::SetConfigOpener(ConfigOpener opener) {
    Config() = opener ? std::move(opener) : DefaultConfig();
}

void BrimwaldHeaderPresenter::OnScreenStateChange(int32_t screenState) {
    HeaderPresenter::OnScreenStateChange(screenState);
    if (screenState == static_cast<int32_t>(ScreenState::Title)) {
        Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_configButton), false);
        Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_hintbutton), false);
        return;
    }
    // Screens other than title and game leave the visibility of both buttons as it was.
    if (screenState != static_cast<int32_t>(ScreenState::Game)) return;

    auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
    Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_configButton), true);
    Core::Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_hintbutton), true);
    // The buttons are shown and bound before the system is checked, so the config click works even
    // without a game system. The hint handler looks the system up itself and returns quietly if
    // there is none.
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
    // The status is read at the click, so an event that began after the binding still blocks the
    // hint.
    if (!system || system->CurrentGameStatus().Value() == Constants::GameStatus::Event) co_return;
    const auto mystery = system->GetNextSolveMysteryType();
    // A copy is called, not the shared opener. If another opener is installed while the dialog is
    // open, the callable behind the running task stays alive until the await ends.
    auto opener = HintConfirm();
    auto opening = opener(std::move(token), mystery);
    co_await opening;
}

Engine::Task<> BrimwaldHeaderPresenter::OnConfigClickAsync(Engine::CancellationToken token) {
    auto opener = Config();
    auto opening = opener(std::move(token));
    co_await opening;
}

}  // namespace OrvantaGames::Brimwald
