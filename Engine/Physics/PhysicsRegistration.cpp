// Registration of the colliders that scenes and templates name.
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::BoxCollider)
ENGINE_REGISTER_TYPE(Engine::SphereCollider)
