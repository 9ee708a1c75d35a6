/*
 * Gives static access to the current instance's two faders and reports whether either is running.
 */
#include "CoreModule/Scripts/Fade/FadeManager.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::FadeManager)

namespace OrvantaGames::Core {

Engine::Ref<ColorFader> FadeManager::Application() { return Instance()->_applicationFader; }

Engine::Ref<ColorFader> FadeManager::Scene() { return Instance()->_sceneFader; }

Engine::Task<> FadeManager::SetupAsync(Engine::CancellationToken) { co_return; }

bool FadeManager::IsPlaying() const {
    // Each fader is tested before use, so an unset one simply counts as not playing.
    return (_applicationFader && _applicationFader->IsPlaying()) || (_sceneFader && _sceneFader->IsPlaying());
}

}  // namespace OrvantaGames::Core
