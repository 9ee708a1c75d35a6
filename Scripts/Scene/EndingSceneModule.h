#pragma once

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Image.h"

namespace OrvantaGames::Brimwald {

// The module of the ending scene, which the game changes to once it is cleared. It relies on
// the services that the game's first scene set up.
//
// Wake (under one input block, so taps are refused until the ending animation has ended):
// starts the change to the clear music (2.0 s out, 3.0 s in) without waiting, puts both
// animations in their start states, opens the scene's curtain over 0.1 s and plays the
// ending animation. Execute: the first time the game is cleared the clear dialog (id 11)
// opens and is awaited; then the store review is asked for, a pause of _uiDisplayDelay
// follows, the buttons' animation plays and only then is the game marked as cleared. From
// then on the store button opens the maker's developer page and the share button shares
// ShareMessage, once per tap; both bindings end with the module.
//
// Without the services (the scene opened on its own) the wake fails with an
// InvalidOperationException naming the missing one. Main thread only.
class EndingSceneModule final : public Core::SceneModule {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.EndingSceneModule")

public:
    // The text shared from the ending.
    static constexpr const char* ShareMessage = "「脱出ゲーム カルデミナ」をクリア！\n";
    // The maker's developer page in the app store (a setting of the build).
    static constexpr const char* DeveloperPageUrl = "https://store.example.com/developer/orvanta-games";

    EndingSceneModule() = default;
    static void DescribeFields(Engine::FieldTable<EndingSceneModule>& t) {
        t.Field("_newGameButton", &EndingSceneModule::_newGameButton);
        t.Field("_shareButton", &EndingSceneModule::_shareButton);
        t.Field("_endingAnimation", &EndingSceneModule::_endingAnimation);
        t.Field("_fadeImage", &EndingSceneModule::_fadeImage);
        t.Field("_displayUIAnimation", &EndingSceneModule::_displayUIAnimation);
        t.Field("_uiDisplayDelay", &EndingSceneModule::_uiDisplayDelay);
    }

protected:
    Engine::Task<> AwakeInternal(Engine::CancellationToken cancellationToken) override;
    // Starts ShowResultAsync with the module's destroy token and returns at once.
    void OnBeginExecute(Status prevStatus) override;

private:
    Engine::Task<> ShowResultAsync(Engine::CancellationToken cancellationToken);

    Engine::Ref<Core::OrvantaButton> _newGameButton;
    Engine::Ref<Core::OrvantaButton> _shareButton;
    Engine::Ref<Core::Tween::TweenAnimator> _endingAnimation;
    Engine::Ref<Engine::UI::Image> _fadeImage;
    Engine::Ref<Core::Tween::TweenAnimator> _displayUIAnimation;
    float _uiDisplayDelay = 0.25f;

    Core::SimpleDisposable _buttonDisposable;
};

// The module of the scene that icons are made in: it only runs the application's start-up,
// so that the scene works when it is opened on its own.
class IconCreateSceneModule final : public Core::SceneModule {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.IconCreateSceneModule")

public:
    IconCreateSceneModule() = default;
    static void DescribeFields(Engine::FieldTable<IconCreateSceneModule>&) {}

protected:
    Engine::Task<> AwakeInternal(Engine::CancellationToken cancellationToken) override;
};

}  // namespace OrvantaGames::Brimwald
