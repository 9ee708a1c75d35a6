/*
 * Registers the Animator type for serialization; its methods are inline in the header.
 */
#include "Engine/Render/Animator.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::Animator)
