#pragma once

#include <optional>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformation.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Image.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The module of the game's first scene. Its wake runs the whole start-up of the application,
// then, under one input block: starts the game music, registers the scene's UI effects and
// information banners, sets up the render settings and the stage loader, reads whether a
// saved game exists (which offers the skip button of the title animation), follows the
// current screen of the current window (a screen other than the title hides the title
// animation and the skip button), opens the game window on its title screen, fades the
// application curtain in over 0.2 s and starts the title animation. The animation plays,
// and the skip button takes taps, once the block is gone; its end, played out, skipped or
// cut short, is announced once as EventTriggerNotification(FinishTitleAnimation).
//
// When the scene is left (Cleanup) it closes the window, fades the music out over 2.0 s and
// only then ends the clean-up. The module's subscriptions end when it is destroyed.
//
// A scene manager that is not in the scene (render settings, stage loader) is reported by
// name on the exception channel and its step is skipped. Main thread only.
class GameSceneModule final : public Core::SceneModule {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.GameSceneModule")

public:
    // A UI effect that the game registers at start.
    struct UIFxTemplate {
        static void DescribeFields(Engine::FieldTable<UIFxTemplate>& t) {
            t.Field("screenFxType", &UIFxTemplate::screenFxType);
            t.Field("tweenAnimator", &UIFxTemplate::tweenAnimator);
        }
        Constants::ScreenFxType screenFxType = Constants::ScreenFxType::MagicFire;
        Engine::Ref<Core::Tween::TweenAnimator> tweenAnimator;
    };
    // An information banner that the game registers at start.
    struct ScreenInformationTemplate {
        static void DescribeFields(Engine::FieldTable<ScreenInformationTemplate>& t) {
            t.Field("screenInformationType", &ScreenInformationTemplate::screenInformationType);
            t.Field("screenInformation", &ScreenInformationTemplate::screenInformation);
        }
        Constants::ScreenInformationType screenInformationType = Constants::ScreenInformationType::Info;
        Engine::Ref<Core::ScreenInformation> screenInformation;
    };

    GameSceneModule() = default;
    static void DescribeFields(Engine::FieldTable<GameSceneModule>& t) {
        t.Field("_uiFxTemplates", &GameSceneModule::_uiFxTemplates);
        t.Field("_screenInformationTemplates", &GameSceneModule::_screenInformationTemplates);
        t.Field("_titleAnimation", &GameSceneModule::_titleAnimation);
        t.Field("_loading", &GameSceneModule::_loading);
        t.Field("_skipButton", &GameSceneModule::_skipButton);
        t.Field("_tapBlockImage", &GameSceneModule::_tapBlockImage);
    }

    // The saved-game flag of this run: none until the start-up has read it.
    std::optional<bool> HasSaveData() const noexcept { return _hasSaveData; }

    // Whether the screen counts as the title screen: the screen registered under
    // ScreenState::Title (the game's TitleScreen). Null or destroyed screens do not.
    static bool IsTitleScreen(const Engine::Ref<Core::ScreenBase>& screen);

protected:
    Engine::Task<> AwakeInternal(Engine::CancellationToken cancellationToken) override;
    // Starts the clean-up run (CloseWindowAsync) and returns at once.
    void OnBeginCleanup(Status prevStatus) override;

private:
    Engine::Task<> StartUpAsync(Engine::CancellationToken cancellationToken);
    Engine::Task<> PlayTitleAnimationAsync(Engine::CancellationToken cancellationToken);
    Engine::Task<> CloseWindowAsync(Engine::CancellationToken cancellationToken, Status prevStatus);
    void OnScreenChanged(const Engine::Ref<Core::ScreenBase>& screen);
    void FinishTitleAnimation();

    std::vector<UIFxTemplate> _uiFxTemplates;
    std::vector<ScreenInformationTemplate> _screenInformationTemplates;
    Engine::Ref<Core::Tween::TweenAnimator> _titleAnimation;
    Engine::Ref<Engine::GameObject> _loading;
    Engine::Ref<Core::OrvantaButton> _skipButton;
    Engine::Ref<Engine::UI::Image> _tapBlockImage;

    Core::SimpleCancellation _titleAnimationCancellation;
    Core::SimpleDisposable _disposable;
    std::optional<bool> _hasSaveData;
};

}  // namespace OrvantaGames::Brimwald
