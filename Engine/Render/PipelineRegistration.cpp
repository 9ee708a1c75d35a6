// Registration of the render pipeline's components that scenes and templates name.
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/Volume.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::Camera)
ENGINE_REGISTER_TYPE(Engine::Volume)
ENGINE_REGISTER_TYPE(Engine::MeshFilter)
ENGINE_REGISTER_TYPE(Engine::Light)
