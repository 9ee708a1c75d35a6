/*
 * Tells whether a block holds an id in its float, int, colour or texture table.
 */
#include "Engine/Render/MaterialPropertyBlock.h"

namespace Engine {

bool MaterialPropertyBlock::HasProperty(int32_t id) const {
    return _values.floats.count(id) || _values.ints.count(id) || _values.colors.count(id) ||
           _values.textures.count(id);
}

}  // namespace Engine
