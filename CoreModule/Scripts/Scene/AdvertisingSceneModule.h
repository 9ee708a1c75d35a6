#pragma once

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"

namespace OrvantaGames::Core {

// The module of the advertising test scene: it boots the whole system when it wakes, then
// shows the interstitial ad and the rewarded ad from its two buttons (each click starts a
// run of its own); it fades the screen in when its scene reaches Execute. The scene's other
// buttons have no behaviour.
class AdvertisingSceneModule final : public SceneModule {
    ENGINE_TYPE_NAME("OrvantaGames.Core.AdvertisingSceneModule")

public:
    AdvertisingSceneModule() = default;
    static void DescribeFields(Engine::FieldTable<AdvertisingSceneModule>& t) {
        t.Field("_interstencilButton", &AdvertisingSceneModule::_interstencilButton);
        t.Field("_rewardButton", &AdvertisingSceneModule::_rewardButton);
        t.Field("_rewardInterstencilButton", &AdvertisingSceneModule::_rewardInterstencilButton);
        t.Field("_showBannerButton", &AdvertisingSceneModule::_showBannerButton);
        t.Field("_destroyBannerButton", &AdvertisingSceneModule::_destroyBannerButton);
    }

protected:
    Engine::Task<> AwakeInternal(Engine::CancellationToken token) override;
    // Starts an application-level fade-in over 0.2 s (linear) without waiting for it.
    void OnBeginExecute(Status prevStatus) override;

private:
    Engine::Ref<Engine::UI::Button> _interstencilButton;
    Engine::Ref<Engine::UI::Button> _rewardButton;
    Engine::Ref<Engine::UI::Button> _rewardInterstencilButton;
    Engine::Ref<Engine::UI::Button> _showBannerButton;
    Engine::Ref<Engine::UI::Button> _destroyBannerButton;
    SimpleDisposable _clickDisposable;
};

}  // namespace OrvantaGames::Core
