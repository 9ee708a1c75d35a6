#pragma once

#include <string>

#include "Engine/Core/Component.h"  // ENGINE_TYPE_NAME
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Texture.h"

namespace Engine {

// A rectangle of a texture shown as one picture. An asset: the engine owns it.
class Sprite final : public Object {
    ENGINE_TYPE_NAME("Engine.Sprite")
public:
    Sprite(Ref<Engine::Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    // Makes a sprite owned by the running engine. rect is in texture pixels; pivot is
    // relative to the rect (0.5, 0.5 is its centre).
    static Ref<Sprite> Create(Ref<Engine::Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100.0f, std::string name = "");

    Ref<Engine::Texture> GetTexture() const { return _texture; }
    // The sprite's rectangle in texture pixels; its size is the sprite's native size.
    Rect GetRect() const noexcept { return _rect; }
    Vector2 Pivot() const noexcept { return _pivot; }
    float PixelsPerUnit() const noexcept { return _pixelsPerUnit; }

private:
    Ref<Engine::Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
};

}  // namespace Engine
