// Registration of the engine's own components that the data files name.
#include "Engine/Core/Transform.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::Transform)
