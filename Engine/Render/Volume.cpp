/*
 * Limits a weight passed to SetWeight: 1.5 is stored as 1.
 */
#include "Engine/Render/Volume.h"

#include "Engine/Math/Mathf.h"

namespace Engine {

void Volume::SetWeight(float weight) { _weight = Mathf::Clamp01(weight); }

}  // namespace Engine
