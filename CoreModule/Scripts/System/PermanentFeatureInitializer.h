#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "CoreModule/Scripts/Common/Singleton/SingletonBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Creates the 18 permanent services from their templates, as children of its own object
// (which survives scene loads), and sets them up in their fixed order:
//   every template is loaded first, and one that cannot be loaded fails the set-up with an
//   error naming its path before anything is created; then all 18 are instantiated;
//   main-thread switch; file IO; privacy; advertising; user; device; assets (with the
//   resources asset provider); time and localisation; UI, one after another;
//   one frame; the banner height; the quit action pushed on the back-key stack;
//   network, sound, reward, global messages, review, score, inventory, trophy, sharing and
//   local notifications started in this order and awaited together (the first failure fails
//   the wait while the others run on).
// A service missing when its step is reached fails that step with an error naming it.
class PermanentFeatureInitializer final : public SingletonBehaviour<PermanentFeatureInitializer> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.PermanentFeatureInitializer")

public:
    static constexpr std::array<std::string_view, 18> featurePrefabPaths = {
        "PermanentFeature/UserSystem",         "PermanentFeature/DeviceSystem",
        "PermanentFeature/LocalizeSystem",     "PermanentFeature/AssetSystem",
        "PermanentFeature/UISystem",           "PermanentFeature/TimeSystem",
        "PermanentFeature/SoundSystem",        "PermanentFeature/GlobalMessageSystem",
        "PermanentFeature/ReviewSystem",       "PermanentFeature/SharingSystem",
        "PermanentFeature/RewardSystem",       "PermanentFeature/GameScoreSystem",
        "PermanentFeature/InventorySystem",    "PermanentFeature/TrophySystem",
        "PermanentFeature/AdvertisingSystem",  "PermanentFeature/NetworkSystem",
        "PermanentFeature/PrivacySystem",      "PermanentFeature/LocalNotificationSystem",
    };

    PermanentFeatureInitializer() = default;

    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Instantiates the template at path under this object with the template's local
    // placement; none (and nothing made) when there is no template there.
    Engine::Ref<Engine::GameObject> CreateInternalAsync(std::string_view path);
    // Privacy, then advertising (its result, whether the ad SDK finished starting, is ignored).
    Engine::Task<> SetupThirdPartySystemAsync(Engine::CancellationToken token);

    // The shared bottom back-key action: quits the application.
    static const std::function<void()>& QuitAction();
};

}  // namespace OrvantaGames::Core
