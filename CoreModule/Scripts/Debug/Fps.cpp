/*
 * Enabling the component destroys it through a reference to itself, leaving its scene object in
 * place.
 */
#include "CoreModule/Scripts/Debug/Fps.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Fps)

namespace OrvantaGames::Core {

void Fps::OnEnable() { Engine::Destroy(Engine::Ref<Engine::Object>(this)); }

}  // namespace OrvantaGames::Core
