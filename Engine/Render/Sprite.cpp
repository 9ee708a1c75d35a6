/*
 * Makes sprites and hands their ownership to the current runtime, so callers hold only a Ref.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

Sprite::Sprite(Ref<Engine::Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

Ref<Sprite> Sprite::Create(Ref<Engine::Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                           std::string name) {
    auto sprite = std::make_unique<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
    sprite->SetName(std::move(name));
    // The move empties the unique_ptr, so the name has to be set before this line.
    return Ref<Sprite>(static_cast<Sprite*>(detail::Runtime::Current().AdoptAsset(std::move(sprite))));
}

}  // namespace Engine
