#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// A UI element that draws a sprite. An override sprite, when set, is drawn in place of the
// sprite. FillAmount (0..1, default 1) is how much of the sprite a filled image shows.
class Image final : public Graphic {
    ENGINE_TYPE_NAME("Engine.UI.Image")
public:
    Image() = default;

    static void DescribeFields(FieldTable<Image>& t) {
        t.Inherit<Graphic>();
        t.Field("_sprite", &Image::_sprite);
        t.Field("_fillAmount", &Image::_fillAmount);
    }

    Ref<Engine::Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Engine::Sprite> sprite) { _sprite = std::move(sprite); }
    Ref<Engine::Sprite> OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Ref<Engine::Sprite> sprite) { _overrideSprite = std::move(sprite); }
    // The override sprite when set (and alive), else the sprite.
    Ref<Engine::Sprite> ActiveSprite() const;

    float FillAmount() const noexcept { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    // Sets the element's size to the active sprite's size in pixels (its SizeDelta, so
    // with both anchors together it is the element's size). Nothing without a sprite or
    // without a RectTransform.
    void SetNativeSize();

private:
    Ref<Engine::Sprite> _sprite;
    Ref<Engine::Sprite> _overrideSprite;
    float _fillAmount = 1.0f;
};

}  // namespace Engine::UI
