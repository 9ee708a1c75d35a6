/*
 * Brings the game's first scene up and takes it down again. AwakeInternal covers the scene, waits
 * for the core systems and then runs StartUpAsync under an input block; that method wires the
 * managers, opens the window on the title and leaves the title animation running by itself.
 * OnScreenChanged and the skip button act on that animation from outside, the first by hiding it,
 * the second by cancelling its token. Clean-up is also asynchronous: the base class's step runs
 * only after the window has closed and the music has faded.
 */
#include "Scripts/Scene/GameSceneModule.h"

#include <exception>
#include <memory>
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/Manager/RenderSettingManager.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/DestroyCancellation.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Resources/GC.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::GameSceneModule)

namespace OrvantaGames::Brimwald {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For components this switches the whole game object they sit on. A Ref to a GameObject matches
// both overloads and takes the non-template one above.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// The exception is logged, not thrown, so the start-up goes on with its next step.
void ReportMissing(const char* what) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
        std::string("The game scene has no ") + what + ": its set-up step is skipped.")));
}

}  // namespace

bool GameSceneModule::IsTitleScreen(const Engine::Ref<Core::ScreenBase>& screen) {
    return screen && screen->ScreenState() == static_cast<int32_t>(Constants::ScreenState::Title);
}

Engine::Task<> GameSceneModule::AwakeInternal(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    // Both covers go up before the first await, so they already stand while the base wake and the
    // core set-up take their time.
    SetActive(_tapBlockImage, true);
    SetActive(_loading, true);
    // Clearing the scope also ties it to this module: its subscriptions end with the module.
    _disposable.Setup(Engine::Ref<Engine::Component>(this));

    co_await SceneModule::AwakeInternal(cancellationToken);
    // StartUpAsync uses several Instance() results without a null check, so the core systems have
    // to be up before it begins.
    co_await Core::SystemCore::SetupAsync(cancellationToken);

    // The block lives in this coroutine's frame, so it lasts until StartUpAsync has finished, or
    // has thrown or been cancelled.
    Core::detail::HeldBlock<Core::InputBlockManager::IInputBlock> block(Core::InputBlockManager::Block());
    co_await StartUpAsync(cancellationToken);
}

// Steps of the start-up that run under the input block.
Engine::Task<> GameSceneModule::StartUpAsync(Engine::CancellationToken cancellationToken) {
    // The input block is held by now and takes over from the image that covered the scene during
    // the wake.
    SetActive(_tapBlockImage, false);

    Core::SoundSystem::Instance()->PlayBgm(static_cast<int32_t>(Constants::BgmType::Game), 0.0f);
    auto fx = Core::UIFxManager::Instance();
    for (const auto& entry : _uiFxTemplates) fx->AddFx(static_cast<int32_t>(entry.screenFxType), entry.tweenAnimator);
    auto banners = Core::ScreenInformationManager::Instance();
    for (const auto& entry : _screenInformationTemplates) {
        banners->AddScreenInformation(static_cast<int32_t>(entry.screenInformationType), entry.screenInformation);
    }

    if (auto renderSettings = Core::RenderSettingManager::Instance()) {
        co_await renderSettings->SetupAsync(cancellationToken);
    } else {
        ReportMissing("RenderSettingManager");
    }
    if (auto stages = InteractiveObjectManager::Instance()) {
        stages->Initialize();
    } else {
        ReportMissing("InteractiveObjectManager");
    }

    // Read once and kept in a local, so the button's visibility here and its subscription after
    // the awaits rest on the same answer.
    const bool hasSaveData = Core::UserSystem::Instance()->HasSaveData();
    _hasSaveData = hasSaveData;
    SetActive(_skipButton, hasSaveData);
    if (_titleAnimation) {
        SetActive(_titleAnimation, true);
        _titleAnimation->ResetAll(false);
    }
    _titleAnimationCancellation.Setup(Engine::Ref<Engine::Component>(this));

    auto windows = Core::WindowManager::Instance();
    // Switch follows only the screens of the latest window: when the current window changes, the
    // earlier window's stream is dropped. Null windows are filtered out first because the selector
    // dereferences its argument.
    auto screens = windows->CurrentActiveWindow()
                       .Where([](const Engine::Ref<Core::WindowBase>& window) { return static_cast<bool>(window); })
                       .Select([](const Engine::Ref<Core::WindowBase>& window) {
                           return window->CurrentActiveScreen().AsObservable();
                       })
                       .Switch();
    // Subscribed before OpenWindowAsync, so no screen change from the opening onwards is missed.
    // The title screen that it opens passes through OnScreenChanged without effect.
    Core::DisposableExtensions::AddTo(
        screens.Subscribe([this](const Engine::Ref<Core::ScreenBase>& screen) { OnScreenChanged(screen); }), _disposable);

    co_await windows->OpenWindowAsync(cancellationToken, static_cast<int32_t>(Constants::WindowState::Game),
                                      Core::WindowSetupParameter::CreateIgnorePushHistory(),
                                      static_cast<int32_t>(Constants::ScreenState::Title),
                                      Core::ScreenSetupParameter::CreateIgnorePushHistory());
    // The loading object goes while the curtain is still closed; the fade-in then uncovers a
    // window that is already open.
    SetActive(_loading, false);
    co_await Core::FadeManager::Application()->FadeInAsync(cancellationToken, 0.2f, Core::Tween::EaseType::EaseInOutQuad);
    // The collection is followed by a wait for an Update point, so the animation does not start in
    // the same step as the collection.
    Engine::GC::Collect();
    co_await Engine::Yield(Engine::FramePoint::Update, cancellationToken);

    // A tap only cancels the token; PlayTitleAnimationAsync then does the finishing work. Without
    // a saved game the button stays hidden and nothing is subscribed.
    if (hasSaveData && _skipButton) {
        Core::DisposableExtensions::AddTo(
            _skipButton->OnClickAsObservable().Subscribe([this](const Engine::Rx::Unit&) { _titleAnimationCancellation.Clear(); }),
            _disposable);
    }
    // Not awaited on purpose: awaiting it would keep AwakeInternal's input block for the whole
    // animation, and the skip button could not be tapped.
    PlayTitleAnimationAsync(_titleAnimationCancellation.Token()).Forget();
}

void GameSceneModule::OnScreenChanged(const Engine::Ref<Core::ScreenBase>& screen) {
    // Returning to the title does not show the animation again; only a valid screen other than the
    // title changes anything here.
    if (!screen || IsTitleScreen(screen)) return;
    if (_titleAnimation) {
        _titleAnimation->ResetAll(false);
        SetActive(_titleAnimation, false);
    }
    SetActive(_skipButton, false);
}

Engine::Task<> GameSceneModule::PlayTitleAnimationAsync(Engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    // The play may outlive the module (it is cut short by its destruction): the finishing
    // step works on handles taken now.
    auto animation = _titleAnimation;
    auto skipButton = _skipButton;
    std::exception_ptr failure;
    // Any exception, cancellation by the skip button included, is kept rather than passed on at
    // once, so that the finishing steps below run however the play ended.
    try {
        co_await Core::ObservableExtension::PlayAsync(animation, cancellationToken, false, false, 0.0f);
    } catch (...) {
        failure = std::current_exception();
    }
    if (animation) animation->ResetAll(true);
    SetActive(skipButton, false);
    if (auto messages = Core::GlobalMessageSystem::Instance()) {
        messages->Notify(std::make_shared<BrimwaldGameSystem::EventTriggerNotification>(
            Constants::EventTriggerType::FinishTitleAnimation));
    }
    // Rethrown last, so the task still ends as failed or cancelled after the notification has gone
    // out.
    if (failure) std::rethrow_exception(failure);
}

// The base version is not called here. CloseWindowAsync calls it at the end with the same
// prevStatus, so the base clean-up step is still open when this returns.
void GameSceneModule::OnBeginCleanup(Status prevStatus) {
    CloseWindowAsync(Engine::GetCancellationTokenOnDestroy(Engine::Ref<Engine::Component>(this)), prevStatus).Forget();
}

Engine::Task<> GameSceneModule::CloseWindowAsync(Engine::CancellationToken cancellationToken, Status prevStatus) {
    cancellationToken.ThrowIfCancellationRequested();
    // A checked handle to this module, needed because the module may be destroyed during the
    // awaits below, when the raw this pointer would no longer be usable.
    Engine::Ref<GameSceneModule> self(this);
    co_await Core::WindowManager::Instance()->CloseAsync(cancellationToken);
    // Takes the empty token, so destroying the module does not cut the music's fade short. A
    // cancelled window close, by contrast, throws above and the fade never starts.
    co_await Core::SoundSystem::Instance()->StopAsync(Engine::CancellationToken::None(), 2.0f);
    if (!self) co_return;
    SceneModule::OnBeginCleanup(prevStatus);
}

}  // namespace OrvantaGames::Brimwald
