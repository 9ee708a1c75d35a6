#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

// A renderer that draws a sprite in the world, tinted by a colour (white by default).
class SpriteRenderer final : public Renderer {
    ENGINE_TYPE_NAME("Engine.SpriteRenderer")
public:
    SpriteRenderer() = default;

    static void DescribeFields(FieldTable<SpriteRenderer>& t) {
        t.Inherit<Renderer>();
        t.Field("_sprite", &SpriteRenderer::_sprite);
        t.Field("_color", &SpriteRenderer::_color);
    }

    Ref<Engine::Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Engine::Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color) noexcept { _color = color; }

private:
    Ref<Engine::Sprite> _sprite;
    Color _color = Color::White();
};

}  // namespace Engine
