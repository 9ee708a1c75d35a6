#pragma once

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The scene's holder of the two faders of the system: the application fader and the scene
// fader, both set on its scene object.
class FadeManager final : public SceneRelatedBehaviour<FadeManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.FadeManager")
public:
    FadeManager() = default;

    static void DescribeFields(Engine::FieldTable<FadeManager>& t) {
        t.Field("_applicationFader", &FadeManager::_applicationFader);
        t.Field("_sceneFader", &FadeManager::_sceneFader);
    }

    // The current instance's faders; without an instance they throw NullReferenceException.
    static Engine::Ref<ColorFader> Application();
    static Engine::Ref<ColorFader> Scene();

    // Nothing to set up: a completed task, whatever the token.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Either fader runs a timed fade.
    bool IsPlaying() const;

private:
    Engine::Ref<ColorFader> _applicationFader;
    Engine::Ref<ColorFader> _sceneFader;
};

}  // namespace OrvantaGames::Core
